#include "script.h"

#include <map>

namespace drive {

namespace {
struct Arity {
    int least;
    int most;
    const char* usage;
};

const std::map<std::string, Arity>& Commands() {
    static const std::map<std::string, Arity> commands = {
        {"wait", {1, 1, "wait SECONDS"}},
        {"key", {1, 1, "key up|down|left|right|w|a|s|d|space|escape"}},
        {"swipe", {1, 1, "swipe up|down|left|right"}},
        {"tap", {1, 2, "tap NAME | tap X Y"}},
        {"drag", {4, 4, "drag X1 Y1 X2 Y2"}},
        {"get", {1, 1, "get FIELD"}},
        {"set", {2, 2, "set FIELD VALUE"}},
        {"expect", {2, 2, "expect FIELD VALUE"}},
        {"until", {3, 3, "until FIELD VALUE SECONDS"}},
        {"screen", {0, 0, "screen"}},
        {"fit", {0, 1, "fit [WHERE]"}},
        {"shot", {1, 1, "shot FILE.png"}},
        {"draw", {1, 1, "draw on|off"}},
        {"bot", {1, 1, "bot SECONDS"}},
        {"tour", {1, 1, "tour SECONDS"}},
        {"monkey", {1, 1, "monkey SECONDS"}},
        {"stats", {0, 0, "stats"}},
    };
    return commands;
}
}  // namespace

std::optional<std::vector<std::string>> SplitWords(const std::string& line, std::string& error) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                word += c;
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            quoted = true;
            inWord = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
            continue;
        }
        word += c;
        inWord = true;
    }
    if (quoted) {
        error = "unclosed quote";
        return std::nullopt;
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::optional<Command> ParseLine(const std::string& line, int number, std::string& error) {
    error.clear();
    auto words = SplitWords(line, error);
    if (!words) return std::nullopt;
    if (words->empty()) return std::nullopt;
    Command c;
    c.name = (*words)[0];
    c.args.assign(words->begin() + 1, words->end());
    c.line = number;
    c.text = line;
    auto it = Commands().find(c.name);
    if (it == Commands().end()) {
        error = "unknown command '" + c.name + "'";
        return std::nullopt;
    }
    const int n = static_cast<int>(c.args.size());
    if (n < it->second.least || n > it->second.most) {
        error = std::string("usage: ") + it->second.usage;
        return std::nullopt;
    }
    return c;
}

}  // namespace drive
