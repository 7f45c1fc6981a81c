/*
 * Moves the profile, the players, the bets, the cards and the hand state between memory and the
 * settings store, one key or pair of keys per field. The functions in stored choose the direction
 * by handing a Writer or a Reader to a field list, so a field's key and default are written down
 * once for both. The lists take their data as auto, which lets one body work on const data when
 * saving and on changeable data when loading. Keys of a seat end in its number.
 */
#include "Classes/Game/Manager/TableStore.hpp"

#include "platform/stage/base/Log.hpp"
#include "platform/stage/storage/SettingsStore.hpp"

#include <algorithm>
#include <cstdlib>

namespace dizazavaz {
namespace {

using engine::core::Card;
using engine::core::CardCollection;
using Key = const std::string&;

constexpr const char* SavedMarkKey = "KEY_HAVE_GAME_SAVED";
constexpr const char* DefaultName = "Tolvery";
constexpr ChipType StartingChips = 999;
constexpr int StartingAvatar = 1;
constexpr int LevelCount = 3;
// Saving and loading share this width. With another value, texts already stored would be cut in
// the wrong places.
constexpr int CodeWidth = 3;

stage::SettingsStore& store() {
    return stage::SettingsStore::current();
}

// Each list of fields is walked by a Writer to save it and by a Reader to load it.

void profileFields(const auto& io, auto& profile) {
    io.choice("KEY_USER_AVARTAR", profile.user.avatar, AvatarCount, StartingAvatar);
    io.name("KEY_USER_NAME", profile.user.name);
    io.chips("KEY_USER_CHIPS", profile.user.chip, StartingChips);
    io.integer("KEY_USER_COIN", profile.coins);
}

void playerFields(const auto& io, auto& table, unsigned seatCount) {
    for (unsigned index = 0; index < seatCount; ++index) {
        auto& player = table.seats.at(index);
        const std::string seat = std::to_string(index);
        // The user's chips, name and avatar belong to profileFields. Reading the players therefore
        // leaves those three as they are in the table, while the level below is handled for seat 0
        // too.
        if (index != UserSeat) {
            io.chips("KEY_PM_CHIP_BY_PLAYER_" + seat, player.chip);
            io.name("KEY_PM_NAME_BY_PLAYER_" + seat, player.name);
            io.choice("KEY_PM_AVATAR_BY_PLAYER_" + seat, player.avatar, AvatarCount);
        }
        io.choice("KEY_PM_TYPE_BY_PLAYER_" + seat, player.type, LevelCount);
    }
}

void betFields(const auto& io, auto& table, unsigned seatCount) {
    io.chips("KEY_PM_CHIP_BET", table.chipBet, 1);
    io.chips("KEY_PM_CHIP_BETTING", table.chipBetting);
    io.chips("KEY_PM_CHIP_TOTAL", table.chipTotal);
    io.operations("KEY_PM_PREV_OPERATION", table.prevOperation);
    for (unsigned index = 0; index < seatCount; ++index) {
        auto& player = table.seats.at(index);
        const std::string seat = std::to_string(index);
        io.chips("KEY_PM_CHIP_BETTED_BY_PLAYER_" + seat, player.chipBetted);
        io.chips("KEY_PM_CHIP_LAST_BET_BY_PLAYER_" + seat, player.chipLastBet);
        io.operations("KEY_PM_HISTORY_OPERATION_BY_PLAYER_" + seat, player.historyOperation);
        io.flag("KEY_PM_DONE_BY_PLAYER_" + seat, player.done);
    }
}

void cardFields(const auto& io, auto& cards, unsigned seatCount) {
    io.cards("KEY_CM_RESIDUALCARDS", cards.residualCards);
    for (unsigned index = 0; index < seatCount; ++index) {
        auto& hand = cards.seats.at(index);
        const std::string seat = std::to_string(index);
        io.card("KEY_CM_CARD_RANK_BY_TURN_" + seat, "KEY_CM_CARD_SUIT_BY_TURN_" + seat, hand.lastCard);
        io.cards("KEY_CM_CARD_OPEN_" + seat, hand.openCards);
        io.cards("KEY_CM_CARD_CLOSE_" + seat, hand.closeCards);
        io.integer("KEY_CM_CARD_TYPE_OPEN_" + seat, hand.typeOpen);
        io.flag("KEY_CM_IS_PLAYING_" + seat, hand.playing);
    }
}

// The order of these lines is also the order of the values in describe. Describer collects text
// and so must be passed as a changeable object, while Writer and Reader come as temporaries;
// auto&& accepts both. Describer has no function but integer, so a field of another kind here
// needs one there as well.
void handStateFields(auto&& io, auto& hand) {
    io.integer("KEY_GM_POKER_TURN", hand.turn);
    io.integer("KEY_GM_FIRST_PLAYER_DISTIBUTE", hand.firstPlayerIdDistributeCard);
    io.integer("KEY_GM_FIRST_PLAYER_BET", hand.firstPlayerIdBet);
    io.integer("KEY_GM_COUNT_CIRCLE", hand.countCircle);
    io.integer("KEY_GM_COUNT_OPEN", hand.countOpen);
    io.integer("KEY_GM_CARD_LOCAL_ZODER", hand.cardLocalZOrder);
    io.integer("KEY_GM_WINNER_CURRENT_GAME", hand.winnerCurrentGame);
    io.integer("KEY_GM_WINNER_LAST_GAME", hand.winnerLastGame);
    io.integer("KEY_GM_GAME_STATUS", hand.gameStatus);
    io.integer("KEY_GM_LAST_PLAYER_ID_BET", hand.lastPlayerIdBet);
    io.integer("KEY_GM_CURRENT_PLAYER_ID", hand.currentPlayerId);
    io.integer("KEY_GM_COUNT_LAYER_FOLLOW", hand.countPlayerFollow);
}

// Has the same functions as Reader, so that a field list compiles with either. Counts and
// fallbacks matter only when reading and are ignored here.
struct Writer {
    static void integer(Key key, auto value) { store().setInt(key, static_cast<int>(value)); }
    static void choice(Key key, auto value, int /*count*/, int /*fallback*/ = 0) { integer(key, value); }
    static void flag(Key key, bool value) { store().setBool(key, value); }
    static void name(Key key, const std::string& value) { store().setText(key, value); }
    static void operations(Key key, const std::vector<int>& value) { saveVectorOperationBykey(key, value); }
    // The mask is stored as decimal text, like chips, because integer would narrow it to an int.
    static void cards(Key key, CardCollection value) { chips(key, value.getMask()); }

    static void chips(Key key, ChipType value, ChipType /*fallback*/ = 0) {
        store().setText(key, std::to_string(value));
    }

    static void card(Key rankKey, Key suitKey, Card value) {
        integer(rankKey, value.getRank());
        integer(suitKey, value.getSuit());
    }
};

struct Reader {
    template <class T>
    static void integer(Key key, T& value) {
        // Unlike choice, this applies no range: a seat number or a status comes back just as it
        // was stored.
        value = static_cast<T>(store().getInt(key));
    }

    template <class T>
    static void choice(Key key, T& value, int count, int fallback = 0) {
        // The count is one more than the highest value allowed, so an avatar may be 0 to 5 and a
        // level 0 to 2.
        value = static_cast<T>(store().getIntWithin(key, 0, count - 1, fallback));
    }

    static void flag(Key key, bool& value) { value = store().getBool(key); }
    static void name(Key key, std::string& value) { value = store().getText(key, DefaultName); }
    static void operations(Key key, std::vector<int>& value) { value = loadVectorOperationByKey(key); }
    static void cards(Key key, CardCollection& value) { value = CardCollection(wide(key, 0)); }
    static void chips(Key key, ChipType& value, ChipType fallback = 0) { value = wide(key, fallback); }

    /// A rank or a suit out of range gives no card, rather than another card.
    static void card(Key rankKey, Key suitKey, Card& value) {
        // No rank or suit is -1, so it can mark a half that is missing or out of range. One such
        // half is enough to give the empty card.
        const int rank = store().getIntWithin(rankKey, 0, Card::RankCount - 1, -1);
        const int suit = store().getIntWithin(suitKey, 0, Card::SuitCount - 1, -1);
        value =
            rank < 0 || suit < 0 ? Card() : Card(static_cast<unsigned>(rank), static_cast<unsigned>(suit));
    }

    /// A text that is negative, or no number, reads as 0.
    static std::uint64_t wide(Key key, std::uint64_t fallback) {
        // The fallback stands in only for a missing key. A stored text without a number gives 0,
        // even where the fallback is 1.
        const std::string text = store().getText(key, std::to_string(fallback));
        // Negative numbers are raised to 0 before the cast, which would otherwise turn -1 into the
        // largest unsigned value. Base 0 also reads 0x1F as 31; the decimal texts that Writer
        // stores come back unchanged up to the signed 64-bit maximum, where strtoll stops.
        return static_cast<std::uint64_t>(std::max(std::strtoll(text.c_str(), nullptr, 0), 0LL));
    }
};

struct Describer {
    void integer(Key /*key*/, auto value) {
        text += (text.empty() ? "" : ", ") + std::to_string(static_cast<int>(value));
    }

    std::string text;
};

} // namespace

void saveVectorOperationBykey(const std::string& key, const std::vector<int>& operations) {
    std::string text;
    for (const int code : operations) {
        // The codes 0 and 7 become two blanks, 0, two blanks, 7. A code of more than three
        // characters would not be cut but would shift all codes after it.
        text += stage::format("%*d", CodeWidth, code);
    }
    store().setText(key, std::move(text));
}

std::vector<int> loadVectorOperationByKey(const std::string& key) {
    const std::string text = store().getText(key);
    std::vector<int> operations;
    // The bound drops an incomplete tail: a text of seven characters gives the codes at 0 and 3,
    // and the last character is ignored. An empty text gives no codes.
    for (std::size_t at = 0; at + CodeWidth <= text.size(); at += CodeWidth) {
        operations.push_back(static_cast<int>(std::strtol(text.substr(at, CodeWidth).c_str(), nullptr, 10)));
    }
    return operations;
}

namespace stored {

void writeProfile(const Profile& profile) {
    profileFields(Writer(), profile);
}

Profile readProfile() {
    Profile profile;
    profileFields(Reader(), profile);
    return profile;
}

void writePlayers(const PlayerMetaData& table, unsigned seatCount) {
    playerFields(Writer(), table, seatCount);
}

// Fills the caller's table instead of returning a new one, since readBets loads the other part of
// the same data.
void readPlayers(PlayerMetaData& table, unsigned seatCount) {
    playerFields(Reader(), table, seatCount);
}

void writeBets(const PlayerMetaData& table, unsigned seatCount) {
    betFields(Writer(), table, seatCount);
}

void readBets(PlayerMetaData& table, unsigned seatCount) {
    betFields(Reader(), table, seatCount);
}

void writeCards(const engine::poker::PokerMetaData& cards, unsigned seatCount) {
    cardFields(Writer(), cards, seatCount);
}

engine::poker::PokerMetaData readCards(unsigned seatCount) {
    engine::poker::PokerMetaData cards;
    cardFields(Reader(), cards, seatCount);
    return cards;
}

void writeHandState(const HandState& hand) {
    handStateFields(Writer(), hand);
}

HandState readHandState() {
    HandState hand;
    handStateFields(Reader(), hand);
    return hand;
}

std::string describe(const HandState& hand) {
    Describer describer;
    handStateFields(describer, hand);
    return describer.text;
}

// None of the other writers touches the mark, so the caller has to keep it in step with the hand.
void writeSavedMark(bool saved) {
    store().setBool(SavedMarkKey, saved);
}

bool readSavedMark() {
    return store().getBool(SavedMarkKey);
}

} // namespace stored
} // namespace dizazavaz
