/*
 * Defines the shared language constants; they may be built as late as start-up, so another file's
 * static initialiser must not count on them.
 */
#include "qo/kivo/Language.hpp"

namespace qo::language {

const Language Language::China("cn");
const Language Language::English("en");
const Language Language::Frane("fr");
const Language Language::German("de");
const Language Language::Indonesia("id");
const Language Language::Italya("it");
const Language Language::Japan("jp");
const Language Language::Korean("kr");
const Language Language::Portuguese("br");
const Language Language::Russian("ru");
const Language Language::Spanish("es");
const Language Language::Thailand("th");
const Language Language::Vietnamese("vi");

} // namespace qo::language
