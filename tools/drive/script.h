#pragma once
/// The driver's script language: one command a line, words separated by spaces, "quoted words" allowed,
/// '#' starts a comment. Parsing checks the command's name and argument count; running it is the driver's.
#include <optional>
#include <string>
#include <vector>

namespace drive {

struct Command {
    std::string name;
    std::vector<std::string> args;
    int line = 0;
    std::string text;  ///< The line as written, for messages.
};

/// Splits a line into words; nullopt (and `error`) on an unclosed quote.
std::optional<std::vector<std::string>> SplitWords(const std::string& line, std::string& error);

/// Parses one line. Returns nullopt for blank and comment lines; sets `error` for a bad command.
std::optional<Command> ParseLine(const std::string& line, int number, std::string& error);

}  // namespace drive
