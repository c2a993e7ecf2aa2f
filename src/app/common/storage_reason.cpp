#include "storage_reason.h"

#include "formatters.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace aurelo {

QString storageReasonForPerson(const QString& reason)
{
    // The storage reports "cannot <action> <path>: <system's reason>".
    static const QRegularExpression refused(
        QStringLiteral("^cannot (?:write|create|rename|sync|close) (.+): "
                       "(?:Permission denied|Read-only file system|Access is denied\\.?)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = refused.match(reason);
    if (!match.hasMatch())
        return reason;
    const QString folder = QFileInfo(match.captured(1)).absolutePath();
    return QStringLiteral("%1 is read-only: check its permissions").arg(homeShortened(folder));
}

} // namespace aurelo
