#include "interned_text.h"

#include <QMutex>

#include <unordered_set>

namespace aurelo {

namespace {

struct TextHash {
    size_t operator()(const QString& text) const noexcept { return qHash(text); }
};

// Never freed: a handle may outlive every other object, static ones included.
struct Pool {
    QMutex mutex;
    std::unordered_set<QString, TextHash> texts; // nodes never move, so their addresses hold
};

Pool& pool()
{
    static Pool* const instance = new Pool;
    return *instance;
}

} // namespace

const QString InternedText::kEmpty;

InternedText::InternedText(const QString& text) : m_text(&kEmpty)
{
    if (text.isEmpty())
        return;
    Pool& p = pool();
    const QMutexLocker lock(&p.mutex);
    auto found = p.texts.find(text);
    // A copy of its own, not a share of a buffer that may hold more than the text.
    if (found == p.texts.end())
        found = p.texts.insert(QString(text.constData(), text.size())).first;
    m_text = &*found;
}

} // namespace aurelo
