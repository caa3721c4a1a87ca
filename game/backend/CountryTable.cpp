/*
 * Derives a table from two-letter country code to short ASCII name out of the ISO 3166-1 JSON text
 * compiled into the game. The table is built on the first call that needs it and kept as JSON
 * text, which the lookup and the count both parse. For each code a fixed override wins; otherwise
 * the ISO name is shortened and stripped to ASCII. A few codes are left out on purpose, so a
 * lookup must be ready to find nothing.
 */
#include "game/backend/CountryTable.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace golf {
namespace {

// Overrides used as they stand, without passing through Ascii, so new entries should be plain
// ASCII already. They replace names but add no rows: an entry counts only if its code is also in
// the ISO list. Names may repeat, as with CD and CG, both "Congo", so a name can't be turned back
// into its code.
const std::map<std::string, std::string>& Exceptions() {
    static const std::map<std::string, std::string> names = {{"AX", "Aland"},
                                                             {"BQ", "Bonaire"},
                                                             {"BA", "Bosnia"},
                                                             {"IO", "B.I.O.T"},
                                                             {"CF", "C.A.R."},
                                                             {"CC", "Cocos Island"},
                                                             {"CD", "Congo"},
                                                             {"CG", "Congo"},
                                                             {"CI", "Cote d'Ivoire"},
                                                             {"CZ", "Czechia"},
                                                             {"DO", "Dom Republic"},
                                                             {"GQ", "Eq. Guinea"},
                                                             {"TF", "French Terr"},
                                                             {"GM", "Gambia"},
                                                             {"BS", "Bahamas"},
                                                             {"CW", "Curacao"},
                                                             {"GW", "Guinea Bissau"},
                                                             {"HM", "Heard Islands"},
                                                             {"VA", "The Vatican"},
                                                             {"HK", "Free Hong Kong"},
                                                             {"HU", "Hungry"},
                                                             {"KG", "Kyrgystan"},
                                                             {"MO", "Macao"},
                                                             {"MK", "North Macedonia"},
                                                             {"MY", "Malayia"},
                                                             {"MH", "Marshall Is."},
                                                             {"NF", "Norfolk Is."},
                                                             {"MP", "N. Mariana Is."},
                                                             {"FM", "Micronesia"},
                                                             {"PS", "Palestine"},
                                                             {"PN", "Pitcairn"},
                                                             {"RE", "Reunion"},
                                                             {"BL", "Saint Barthelemy"},
                                                             {"SH", "St. Helena"},
                                                             {"KN", "St. Kitts and Nevis"},
                                                             {"LC", "St. Lucia"},
                                                             {"MF", "St. Martin"},
                                                             {"PM", "St. Pierre"},
                                                             {"VC", "St. Vincent"},
                                                             {"WS", "St. Samoa"},
                                                             {"ST", "Sao Tome and Principe"},
                                                             {"GS", "Sandwich Islands"},
                                                             {"SJ", "Svalbard"},
                                                             {"SZ", "Swaziland"},
                                                             {"TL", "Timor-Leste"},
                                                             {"TT", "Trinidad & Tobago"},
                                                             {"TC", "Turks and Caicos"},
                                                             {"AE", "U.A.E."},
                                                             {"GB", "UK"},
                                                             {"US", "USA"},
                                                             {"UM", "USA"},
                                                             {"VG", "Virgin Islands"},
                                                             {"VI", "Virgin Islands"},
                                                             {"WF", "Wallis and Futuna"},
                                                             {"KP", "North Korea"},
                                                             {"KR", "South Korea"},
                                                             {"LA", "Laos"},
                                                             {"MD", "Moldova"},
                                                             {"RU", "Russia"},
                                                             {"SY", "Syria"},
                                                             {"TW", "Taiwan"},
                                                             {"TZ", "Tanzania"},
                                                             {"VN", "Vietnam"},
                                                             {"VE", "Venezuela"},
                                                             {"BO", "Bolivia"},
                                                             {"IR", "Iran"},
                                                             {"BN", "Brunei"},
                                                             {"CV", "Cabo Verde"},
                                                             {"CR", "Costa Rica"}};
    return names;
}

// Codes the table has never held.
bool Left(const std::string& code) { return code == "AG" || code == "CK" || code == "ET" || code == "FK"; }

// The short form: a qualifier in brackets dropped ("Sint Maarten (Dutch part)"), Latin letters with marks
// written without them, anything else outside ASCII left out.
std::string Ascii(const std::string& name) {
    // Keys are the two-byte UTF-8 forms of the accented letters. A letter missing here is dropped
    // rather than kept, so a name that needs it must get an entry here or an override in
    // Exceptions.
    static const std::map<std::string, char> folded = {
        {"\xC3\xA0", 'a'}, {"\xC3\xA1", 'a'}, {"\xC3\xA2", 'a'}, {"\xC3\xA3", 'a'}, {"\xC3\xA4", 'a'},
        {"\xC3\xA5", 'a'}, {"\xC3\xA7", 'c'}, {"\xC3\xA8", 'e'}, {"\xC3\xA9", 'e'}, {"\xC3\xAA", 'e'},
        {"\xC3\xAB", 'e'}, {"\xC3\xAD", 'i'}, {"\xC3\xAE", 'i'}, {"\xC3\xAF", 'i'}, {"\xC3\xB1", 'n'},
        {"\xC3\xB3", 'o'}, {"\xC3\xB4", 'o'}, {"\xC3\xB5", 'o'}, {"\xC3\xB6", 'o'}, {"\xC3\xBA", 'u'},
        {"\xC3\xBC", 'u'}, {"\xC3\x85", 'A'}, {"\xC3\x89", 'E'}, {"\xC3\x96", 'O'}, {"\xC3\x9C", 'U'}};
    // Without a bracket find gives npos, and substr then keeps the whole name.
    std::string base = name.substr(0, name.find(" ("));
    std::string out;
    for (size_t i = 0; i < base.size();) {
        unsigned char c = base[i];
        if (c < 0x80) {
            out += char(c);
            ++i;
            continue;
        }
        // The lead byte tells how many bytes the UTF-8 character takes: 0xF0 and up four, 0xE0 and
        // up three, otherwise two. The whole sequence is looked up and skipped together, so no
        // stray half of a character reaches the output. In "Türkiye" the bytes C3 BC are found as
        // one key and become 'u', giving "Turkiye". This relies on the input being valid UTF-8.
        size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        auto it = folded.find(base.substr(i, length));
        if (it != folded.end()) out += it->second;
        i += length;
    }
    return out;
}

// Walks the ISO list once and returns the finished table as JSON text. Each value is an override
// or the output of Ascii, so dump meets no invalid UTF-8, on which it would throw.
std::string Build() {
    nlohmann::json iso = nlohmann::json::parse(kIsoCountriesJson, nullptr, false);
    nlohmann::json table = nlohmann::json::object();
    // The parse above doesn't throw; broken text gives a value that fails the first test. The
    // result is then "{}", which still parses, so lookups find nothing and the count is 0 instead
    // of the game stopping.
    if (!iso.is_object() || !iso.contains("3166-1") || !iso["3166-1"].is_array()) {
        eng::Log::Error("The country list built into the game is unreadable; leaderboard rows show no country");
        return table.dump();
    }
    for (const nlohmann::json& country : iso["3166-1"]) {
        std::string code = country.value("alpha_2", "");
        // Skipped codes get no row at all, so Name answers nullopt for them, and an empty code can
        // never match.
        if (code.empty() || Left(code)) continue;
        auto exception = Exceptions().find(code);
        // The ISO data's common_name is preferred to its name when both exist. If a country has
        // neither, the row holds an empty string. A code that appears twice keeps the later entry.
        table[code] = exception != Exceptions().end() ? exception->second
                                                      : Ascii(country.value("common_name", country.value("name", "")));
    }
    return table.dump();
}

}  // namespace

// The static is filled on the first call and lives until the program ends, so callers may keep the
// reference, and an unreadable list is logged once rather than at each lookup.
const std::string& CountryTable::Text() {
    static const std::string text = Build();
    return text;
}

// The match is exact and case-sensitive: "GB" gives "UK", "gb" gives nullopt. The parsed table is
// kept in a static, so only the first lookup pays for parsing.
std::optional<std::string> CountryTable::Name(std::string_view code) {
    static const nlohmann::json table = nlohmann::json::parse(Text());
    auto it = table.find(std::string(code));
    // A code without a row is an ordinary outcome, not an error; callers must check before using
    // the name.
    if (it == table.end()) return std::nullopt;
    return it->get<std::string>();
}

// Counts the rows after the omissions, not the entries of the ISO list. It parses the text anew on
// each call, so it is a poor fit for code that runs every frame.
size_t CountryTable::Size() { return nlohmann::json::parse(Text()).size(); }

}  // namespace golf
