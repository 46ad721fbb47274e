// Tables the game reads, copied from their sources in data/ with the line ends the game's CSV reader
// needs: records end at CR, so every line ends in CR LF, and no byte-order mark leads the file.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "Families.h"

namespace assetgen {
namespace {

std::string toCrLf(const std::string& text) {
    std::string out;
    size_t start = 0;
    if (text.compare(0, 3, "\xef\xbb\xbf") == 0) start = 3;
    for (size_t i = start; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r') continue;
        if (ch == '\n') {
            out += "\r\n";
        } else {
            out += ch;
        }
    }
    if (!out.empty() && out.back() != '\n') out += "\r\n";
    return out;
}

}  // namespace

void addTables(Manifest& m, const ArtContext& ctx) {
    const std::string source = (ctx.dataDir / "Reward.csv").string();
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        m.reportError("cannot read " + source);
        return;
    }
    auto text = std::make_shared<std::string>(toCrLf(std::string(std::istreambuf_iterator<char>(in), {})));
    // The game reads the table before it sets its search paths, so it lives at the resource root.
    m.addFile("Reward.csv", [text] { return *text; });
}

}  // namespace assetgen
