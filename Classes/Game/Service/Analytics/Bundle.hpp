#pragma once

#include <limits>
#include <string>
#include <vector>

namespace dizazavaz {
namespace config::analytics::defaultvalue {

enum class KEYS {
    Category = 0,
    Action = 1, ///< Also the event's name.
    Result = 6,
    SinkType = 7,
    ItemName = 10,
    PurchaseName = 11,
    Label = 13,
    RewardName = 14,
    SourceType = 16,
    GameNumber = 20,
    MatchNumber = 21,
    GameResult = 22,
    Location = 23,
    AdFormat = 25,
    AdResult = 26,
};

} // namespace config::analytics::defaultvalue

/// One analytics event: a number, and texts under keys.
class Bundle {
public:
    using Key = config::analytics::defaultvalue::KEYS;
    using Data = std::vector<std::pair<Key, std::string>>;

    /// The value of an event that has none.
    static constexpr double NoValue = std::numeric_limits<double>::min();

    Bundle& setValue(double value);
    double getValue() const { return value_; }

    /// Appends, unless the text is empty.
    Bundle& setData(Key key, std::string text);

    /// Of the first entry with that key: "" and -1 when there is none.
    std::string getDataByKey(Key key) const;
    int getIndexByKey(Key key) const;

    const Data& getAllStringData() const { return data_; }

    /// The value counts as one.
    std::size_t getBundleSize() const { return data_.size() + 1; }

    void log() const {}

private:
    double value_ = 0;
    Data data_;
};

} // namespace dizazavaz
