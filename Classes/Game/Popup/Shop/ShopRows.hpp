#pragma once

#include "Classes/Game/Popup/Shared/Row.hpp"
#include "platform/stage/ui/Button.hpp"

namespace dizazavaz {

/// Something on offer, and the button that gets it. The shop wires the button.
class ShopRow : public Row {
public:
    ShopRow() {
        need<stage::Button>("parent/button");
        needText("title");
    }

    stage::Button* getButton() const { return body().child<stage::Button>("button"); }

protected:
    /// The pictures of a kind of pack are numbered from 1, in growing heaps.
    void showPack(const char* kind, int index, int amount, const std::string& price) const;
};

/// One of the card styles that come after the two plain ones.
class ShopCards : public Creatable<ShopCards, ShopRow> {
public:
    static constexpr int RowCount = 3;

    using Creatable::create;
    static ShopCards* create(int index);

private:
    void configInformation(int style) const;
    void configButtons() const;
};

class ShopCoins : public Creatable<ShopCoins, ShopRow> {
public:
    using Creatable::create;
    static ShopCoins* create(int index);
};

class ShopKeys : public Creatable<ShopKeys, ShopRow> {
public:
    using Creatable::create;
    static ShopKeys* create(int index);
};

} // namespace dizazavaz
