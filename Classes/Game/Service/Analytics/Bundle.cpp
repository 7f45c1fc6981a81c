/*
 * Fills an event through setters that return the event itself, so that calls can be chained, and
 * finds texts by a linear search. Keys may repeat: nothing is replaced, and the text set first
 * wins.
 */
#include "Classes/Game/Service/Analytics/Bundle.hpp"

#include <algorithm>

namespace dizazavaz {

Bundle& Bundle::setValue(double value) {
    value_ = value;
    return *this;
}

Bundle& Bundle::setData(Key key, std::string text) {
    if (!text.empty()) {
        data_.emplace_back(key, std::move(text));
    }
    return *this;
}

std::string Bundle::getDataByKey(Key key) const {
    const int index = getIndexByKey(key);
    return index >= 0 ? data_[index].second : "";
}

int Bundle::getIndexByKey(Key key) const {
    const auto found = std::ranges::find(data_, key, &Data::value_type::first);
    return found != data_.end() ? static_cast<int>(found - data_.begin()) : -1;
}

} // namespace dizazavaz
