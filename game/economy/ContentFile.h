#pragma once
// Reads one of the economy's content or settings files and hands its text to a parser, naming the file in any
// error: "content/economy/rewards.json: _starRewards[3] must not be negative".
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace golf {

template <class Parse>
auto ParseContentFile(const std::filesystem::path& file, std::string& error, Parse parse)
    -> decltype(parse(std::string(), error)) {
    std::ifstream in(file);
    if (!in) return error = file.string() + ": cannot read", std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = parse(text.str(), error);
    if (!parsed) error = file.string() + ": " + error;
    return parsed;
}

}  // namespace golf
