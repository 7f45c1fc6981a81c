#pragma once

#include "Classes/Game/Common/LayoutClass.hpp"
#include "Classes/Game/Manager/TableTypes.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/text/Textual.hpp"
#include "platform/stage/ui/Button.hpp"

namespace dizazavaz {

/// One day of the ladder. Only a gift that can be opened takes touches.
class GiftCell : public Bound<stage::Button> {
public:
    GiftCell();

    /// Shows the gift as opened.
    void onTouched();

protected:
    void config(int index, ChipType chips, bool available, bool opened);

private:
    void configChip(ChipType chips);
    void configOpenAvailable(bool available);
    void configTitle(int index);
    void configCheck(bool opened);

    int index_ = 0;
};

/// A gift of chips.
class Gift0 : public Creatable<Gift0, GiftCell> {
public:
    using Creatable::create;
    static Gift0* create(int index, ChipType chips, bool available, bool opened);
};

/// A gift of chips and keys.
class Gift1 : public Creatable<Gift1, GiftCell> {
public:
    using Creatable::create;
    static Gift1* create(int index, ChipType chips, int keys, bool available, bool opened);

    Gift1() {
        need<stage::Textual>("key_title");
        need<stage::Sprite>("key");
    }

private:
    void configKey(int keys);
};

} // namespace dizazavaz
