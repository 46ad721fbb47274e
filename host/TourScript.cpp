/*
 * Turns the text of a tour script into a list of TourCommand values and reports the first bad line
 * by its number. load reads a file and hands its text to parse, which cuts it into lines, tracks
 * the open repeats and gives every line that is not blank or a comment to parseLine. There the
 * first word picks a row of kSyntax, and that row decides how the arguments are split and checked.
 * Repeats are not unrolled: repeat and end stay in the list as commands, and only their pairing is
 * checked here.
 */
#include "TourScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "MonkeyRoute.h"

namespace host {
namespace {

// In the general path of parseLine the numbers come first and the name last, so a row with one
// number and a text wants exactly two tokens. The log commands and monkey have branches of their
// own there and take little more than the usage from their row.
struct Syntax {
    const char* word;
    TourCommand::Kind kind;
    int numbers;    // how many numeric arguments (at least, with points)
    bool wantsText; // one name (or, for the log commands, the rest of the line)
    const char* usage;
    bool points = false; // the numbers go on with one or more X Y pairs
};

// Words and kinds must each stay unique: parseLine keeps the last row with a matching word, while
// name returns the first row with a matching kind. Rows that leave out `points` get false.
const Syntax kSyntax[] = {
    {"wait", TourCommand::Kind::WAIT, 1, false, "wait SECONDS"},
    {"tap", TourCommand::Kind::TAP, 2, false, "tap X Y"},
    {"drag", TourCommand::Kind::DRAG, 5, false, "drag X1 Y1 X2 Y2 SECONDS"},
    {"tap-node", TourCommand::Kind::TAP_NODE, 0, true, "tap-node NAME"},
    {"tap-node-if", TourCommand::Kind::TAP_NODE_IF, 0, true, "tap-node-if NAME"},
    {"back", TourCommand::Kind::BACK, 0, false, "back"},
    {"pause", TourCommand::Kind::PAUSE, 0, false, "pause"},
    {"resume", TourCommand::Kind::RESUME, 0, false, "resume"},
    {"shot", TourCommand::Kind::SHOT, 0, true, "shot NAME"},
    {"expect-scene", TourCommand::Kind::EXPECT_SCENE, 0, true, "expect-scene CLASSNAME"},
    {"wait-scene", TourCommand::Kind::WAIT_SCENE, 1, true, "wait-scene SECONDS CLASSNAME"},
    {"expect-log", TourCommand::Kind::EXPECT_LOG, 0, true, "expect-log TEXT"},
    {"forbid-log", TourCommand::Kind::FORBID_LOG, 0, true, "forbid-log TEXT"},
    {"down", TourCommand::Kind::FINGER_DOWN, 3, false, "down FINGER X Y"},
    {"move", TourCommand::Kind::FINGER_MOVE, 2, false, "move FINGER SECONDS X Y [X Y ...]", true},
    {"up", TourCommand::Kind::FINGER_UP, 1, false, "up FINGER"},
    {"wait-node", TourCommand::Kind::WAIT_NODE, 1, true, "wait-node SECONDS NAME"},
    {"action", TourCommand::Kind::ACTION, 0, true, "action NAME"},
    {"monkey", TourCommand::Kind::MONKEY, 1, false, "monkey SECONDS SEED [SCENES]"},
    {"wait-log", TourCommand::Kind::WAIT_LOG, 1, true, "wait-log SECONDS TEXT"},
    {"stats", TourCommand::Kind::STATS, 0, false, "stats"},
    {"memory", TourCommand::Kind::MEMORY, 0, false, "memory"},
    {"repeat", TourCommand::Kind::REPEAT, 1, false, "repeat COUNT"},
    {"end", TourCommand::Kind::END_REPEAT, 0, false, "end"},
    {"expect-photo", TourCommand::Kind::EXPECT_PHOTO, 0, true, "expect-photo ALBUM NAME"},
};

constexpr int kMaxFinger = 9;

// Holds no '\n', since getline has taken it off already. The '\r' matters for scripts with CRLF
// line ends, whose lines still carry it.
const char* const kSpace = " \t\r\f\v";

// The whole token has to be a number: "1.5" passes, "1.5s" fails because `end` stops at the 's'.
// `value` is written only on success.
bool parseNumber(const std::string& token, float* value) {
    // strtod sets errno but never clears it, so an old ERANGE would refuse a good number.
    errno = 0;
    char* end = nullptr;
    double number = std::strtod(token.c_str(), &end);
    if (end == token.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(number)) return false;
    *value = static_cast<float>(number);
    return true;
}

// Picture names become file names in the output folder: keep them plain.
bool isPlainName(const std::string& name) {
    // Both dot names consist of allowed characters, so the loop below would let them through. A
    // '/' is not in the set, which keeps a name to one path component.
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Monkey is parsed apart because SCENES may be left out and because the seed needs all 64 bits. As
// a float, 16777217 would turn into 16777216.
bool parseMonkey(const std::vector<std::string>& tokens, TourCommand* command, std::string* error) {
    const char* usage = "monkey SECONDS SEED [SCENES]";
    float seconds = 0.0f;
    if (tokens.size() < 2 || tokens.size() > 3) {
        *error = std::string("expected: ") + usage;
        return false;
    }
    // Zero is refused here, while the other timed commands accept it.
    if (!parseNumber(tokens[0], &seconds) || seconds <= 0.0f) {
        *error = "'" + tokens[0] + "' is not a time above 0 (" + usage + ")";
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(tokens[1].c_str(), &end, 10);
    // strtoull takes a minus sign and wraps the value, "-1" becoming 18446744073709551615, so the
    // sign is looked for in the token itself.
    if (tokens[1][0] == '-' || end == tokens[1].c_str() || *end != '\0' || errno == ERANGE) {
        *error = "'" + tokens[1] + "' is not a whole number (" + usage + ")";
        return false;
    }
    std::vector<MonkeyLeg> legs;
    // The call only checks the names: `legs` is dropped, and the command keeps the scenes as
    // written.
    if (tokens.size() == 3 && !MonkeyRoute::select(tokens[2], &legs, error)) return false;
    command->numbers = {seconds};
    command->seed = seed;
    command->text = tokens.size() == 3 ? tokens[2] : "";
    return true;
}

// Parses one non-blank, non-comment line; false with `error` (without the line prefix).
bool parseLine(const std::string& text, TourCommand* command, std::string* error) {
    // The caller has cut the leading blanks, so the word is never empty. Without any blank wordEnd
    // is npos, and substr then takes the whole line.
    std::size_t wordEnd = text.find_first_of(kSpace);
    std::string word = text.substr(0, wordEnd);
    std::string rest = wordEnd == std::string::npos ? "" : text.substr(wordEnd);
    std::size_t restStart = rest.find_first_not_of(kSpace);
    rest = restStart == std::string::npos
               ? ""
               : rest.substr(restStart, rest.find_last_not_of(kSpace) - restStart + 1);

    const Syntax* syntax = nullptr;
    for (const Syntax& s : kSyntax) {
        if (word == s.word) syntax = &s;
    }
    if (syntax == nullptr) {
        *error = "unknown command '" + word + "'";
        return false;
    }
    command->kind = syntax->kind;

    // Handled before the split into tokens, which would lose the inner blanks: "expect-log a  b"
    // keeps both of them.
    if (syntax->kind == TourCommand::Kind::EXPECT_LOG || syntax->kind == TourCommand::Kind::FORBID_LOG) {
        if (rest.empty()) {
            *error = std::string("expected: ") + syntax->usage;
            return false;
        }
        command->text = rest;
        return true;
    }
    if (syntax->kind == TourCommand::Kind::WAIT_LOG) {
        // The seconds, then the text to the end of the line, blanks and all.
        const std::size_t split = rest.find_first_of(kSpace);
        float seconds = 0.0f;
        // For "wait-log 5 two words" the split is at 1 and the text starts at 2. With "wait-log 5"
        // there is no blank left after trimming, so textStart is npos and the usage is reported.
        const std::size_t textStart = split == std::string::npos ? std::string::npos : rest.find_first_not_of(kSpace, split);
        if (textStart == std::string::npos || !parseNumber(rest.substr(0, split), &seconds)) {
            *error = std::string("expected: ") + syntax->usage;
            return false;
        }
        if (seconds < 0.0f) {
            *error = "a time cannot be negative (" + std::string(syntax->usage) + ")";
            return false;
        }
        command->numbers.push_back(seconds);
        command->text = rest.substr(textStart);
        return true;
    }

    std::vector<std::string> tokens;
    std::istringstream stream(rest);
    for (std::string token; stream >> token;) tokens.push_back(token);
    if (syntax->kind == TourCommand::Kind::MONKEY) return parseMonkey(tokens, command, error);
    // expect-photo names an album and a picture; every other command at most one name.
    const std::size_t names = syntax->kind == TourCommand::Kind::EXPECT_PHOTO ? 2 : syntax->wantsText ? 1 : 0;
    const std::size_t wanted = static_cast<std::size_t>(syntax->numbers) + names;
    // "move 1 0.5 10 20" has 4 tokens with 2 wanted, leaving one pair; a fifth token would leave
    // an odd rest and fail. The size test stands first so that the unsigned subtraction cannot
    // wrap.
    const bool fits = syntax->points ? tokens.size() >= wanted + 2 && (tokens.size() - wanted) % 2 == 0
                                     : tokens.size() == wanted;
    if (!fits) {
        *error = std::string("expected: ") + syntax->usage;
        return false;
    }
    // A row with points takes no name, so all of its tokens are numbers.
    const int numbers = syntax->points ? static_cast<int>(tokens.size()) : syntax->numbers;
    for (int i = 0; i < numbers; ++i) {
        float value = 0.0f;
        if (!parseNumber(tokens[static_cast<std::size_t>(i)], &value)) {
            *error = "'" + tokens[static_cast<std::size_t>(i)] + "' is not a number (" + syntax->usage + ")";
            return false;
        }
        command->numbers.push_back(value);
    }
    if (names == 2) {
        command->text = tokens[tokens.size() - 2];
        command->picture = tokens.back();
        if (!isPlainName(command->text) || !isPlainName(command->picture)) {
            *error = "an album and a picture are plain names (letters, digits, '-', '_', '.')";
            return false;
        }
    } else if (syntax->wantsText) {
        command->text = tokens.back();
    }

    using Kind = TourCommand::Kind;
    const Kind kind = syntax->kind;
    bool timed = kind == Kind::WAIT || kind == Kind::DRAG || kind == Kind::WAIT_SCENE || kind == Kind::WAIT_NODE;
    // These four commands have their time as the last number, for drag the fifth.
    if (timed && command->numbers.back() < 0.0f) {
        *error = "a time cannot be negative (" + std::string(syntax->usage) + ")";
        return false;
    }
    // The time of a move is its second number, as the points follow it, so back() would test a
    // coordinate.
    if (kind == Kind::FINGER_MOVE && command->numbers[1] < 0.0f) {
        *error = "a time cannot be negative (" + std::string(syntax->usage) + ")";
        return false;
    }
    if (kind == Kind::FINGER_DOWN || kind == Kind::FINGER_MOVE || kind == Kind::FINGER_UP) {
        const float finger = command->numbers[0];
        // Comparing with floor refuses fractions such as 1.5; 0 and 10 fail on the range.
        if (finger != std::floor(finger) || finger < 1.0f || finger > static_cast<float>(kMaxFinger)) {
            *error = "a finger is a whole number from 1 to " + std::to_string(kMaxFinger) + " (" + syntax->usage + ")";
            return false;
        }
    }
    if (kind == Kind::REPEAT) {
        // The limit holds for each repeat alone; nested counts are not multiplied out.
        const float count = command->numbers[0];
        if (count != std::floor(count) || count < 1.0f || count > 1000.0f) {
            *error = "a repeat count is a whole number from 1 to 1000 (" + std::string(syntax->usage) + ")";
            return false;
        }
    }
    if (syntax->kind == TourCommand::Kind::SHOT && !isPlainName(command->text)) {
        *error = "'" + command->text + "' is not a plain file name (letters, digits, '-', '_', '.')";
        return false;
    }
    return true;
}

} // namespace

bool TourScript::parse(const std::string& source, std::vector<TourCommand>* commands, std::string* error) {
    std::vector<TourCommand> parsed;
    std::vector<int> open; // the lines of the repeats not yet ended
    std::istringstream lines(source);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before the skip below, so blank and comment lines keep their place in the
        // numbering.
        ++number;
        std::size_t start = line.find_first_not_of(kSpace);
        // A '#' counts only as the first non-blank character. Further on it is an argument: "tap 1
        // 2 # x" fails on its token count, and "expect-log a # b" looks for the '#' too.
        if (start == std::string::npos || line[start] == '#') continue;
        TourCommand command;
        command.line = number;
        std::string problem;
        if (!parseLine(line.substr(start), &command, &problem)) {
            if (error != nullptr) *error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
        if (command.kind == TourCommand::Kind::REPEAT) open.push_back(number);
        if (command.kind == TourCommand::Kind::END_REPEAT) {
            if (open.empty()) {
                if (error != nullptr) *error = "line " + std::to_string(number) + ": an end without its repeat";
                return false;
            }
            // An end closes the innermost open repeat.
            open.pop_back();
        }
        parsed.push_back(std::move(command));
    }
    if (!open.empty()) {
        if (error != nullptr) *error = "line " + std::to_string(open.back()) + ": a repeat without its end";
        return false;
    }
    *commands = std::move(parsed);
    return true;
}

bool TourScript::load(const std::string& path, std::vector<TourCommand>* commands, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error != nullptr) *error = "cannot read the tour " + path;
        return false;
    }
    std::stringstream text;
    // An empty file leaves an empty string, which parses as a tour without steps.
    text << file.rdbuf();
    return parse(text.str(), commands, error);
}

// The returned word is a string literal and stays valid for the whole run. A kind added to the
// enum without a row in kSyntax comes back as "?".
const char* TourScript::name(TourCommand::Kind kind) {
    for (const Syntax& s : kSyntax) {
        if (s.kind == kind) return s.word;
    }
    return "?";
}

} // namespace host
