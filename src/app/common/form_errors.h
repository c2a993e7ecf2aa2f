// The marks a form keeps after an edit, the same rule in every form.
#pragma once

#include <QVariantMap>

namespace aurelo {

// The marks a form keeps after an edit: a marked field loses its mark once it
// passes, and shows its new fault if it fails differently; an unmarked field
// waits for the next save. `marked` and `now` map a field to its message.
inline QVariantMap keepFixedErrors(const QVariantMap& marked, const QVariantMap& now)
{
    QVariantMap kept;
    for (auto it = marked.cbegin(); it != marked.cend(); ++it) {
        if (now.contains(it.key()))
            kept.insert(it.key(), now.value(it.key()));
    }
    return kept;
}

} // namespace aurelo
