#pragma once

#include <QHash>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>

namespace engine {

// Which occurrence of its key an item is, in a walk over items in order.
enum class Occurrence { First, Second, Later };

// Walks the items in order and calls visit(item, occurrence, first) for each, first being the item
// that brought its key. A check tells a repeat once, however often it comes back, by telling it
// at its Second occurrence.
template <class Items, class KeyOf, class Visit>
void forEachOccurrence(const Items& items, KeyOf keyOf, Visit visit) {
    using Item = std::remove_cvref_t<decltype(*std::begin(items))>;
    using Key = std::remove_cvref_t<std::invoke_result_t<KeyOf&, const Item&>>;
    QHash<Key, std::pair<const Item*, int>> met;
    for (const Item& item : items) {
        auto& [first, times] = met[std::invoke(keyOf, item)];
        if (!first) first = &item;
        ++times;
        visit(item,
              times == 1   ? Occurrence::First
              : times == 2 ? Occurrence::Second
                           : Occurrence::Later,
              *first);
    }
}

}  // namespace engine
