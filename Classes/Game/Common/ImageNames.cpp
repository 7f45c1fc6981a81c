/*
 * Looks image names up in tables whose order has to follow the numbering of the rule types; entry
 * answers an index past the end with an empty text.
 */
#include "Classes/Game/Common/ImageNames.hpp"

#include <span>

namespace dizazavaz::common {
namespace {

constexpr const char* OperationImages[] = {"nut_nhuong_to", "nut_to",        "nut_to_x2", "nut_to_12",
                                           "nut_to_14",     "nut_to_tat_ca", "nut_theo",  "nut_up_bo"};
constexpr const char* TypeImages[] = {"bai_mau_thau", "bai_doi",    "bai_hai_doi",
                                      "bai_sam_co",   "bai_sanh",   "bai_thung",
                                      "bai_cu_lu",    "bai_tu_quy", "bai_thung_pha_sanh"};
constexpr const char* RankTexts[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "1"};
constexpr const char* SuitDigits[] = {"4", "3", "2", "1"};

std::string entry(std::span<const char* const> names, unsigned index) {
    return index < names.size() ? names[index] : "";
}

} // namespace

std::string getStringByOperation(engine::poker::PokerOperation operation) {
    return entry(OperationImages, static_cast<unsigned>(operation));
}

std::string getStringByType(engine::poker::PokerType type) {
    // Types count from 1. A type of 0 wraps round to the largest unsigned value, which entry also
    // answers with an empty name.
    return entry(TypeImages, static_cast<unsigned>(type) - 1);
}

std::string getCardName(engine::core::Card card) {
    // Rank 8 with suit 0 gives "10-4.png". With both out of range, "-.png" is left, not an empty
    // name.
    return entry(RankTexts, card.getRank()) + '-' + entry(SuitDigits, card.getSuit()) + ".png";
}

} // namespace dizazavaz::common
