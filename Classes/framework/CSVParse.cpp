/*
 * Loads a delimited text asset into records of string cells and answers lookups by position or by
 * header name. loadFile cuts the bytes into lines, and split then walks each line, letting
 * advquoted or advplain read one field and report where it stopped. A lookup that misses gives a
 * literal empty string or -1, so callers never get a null cell. Cell pointers point into records_,
 * so a later successful loadFile invalidates them.
 */
#include "framework/CSVParse.h"

#include "engine/core/RefPtr.h"
#include "engine/platform/FileUtils.h"

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kQuote = '"';

} // namespace

CSVParse* CSVParse::create(const char* fileName) {
    engine::RefPtr<CSVParse> table = engine::adoptRef(new CSVParse(","));
    if (!table->loadFile(fileName)) return nullptr;
    // The RefPtr drops its reference on return. This extra one is what autorelease gives back
    // later; without it the caller would receive a destroyed table.
    table->retain();
    table->autorelease();
    return table.get();
}

CSVParse::CSVParse(const std::string& separators) : separators_(separators) {}

CSVParse::~CSVParse() = default;

bool CSVParse::loadFile(const char* fileName) {
    if (!fileName) return false;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(fileName);
    // The caller reports a missing table in its own words; probing first keeps the file layer quiet too.
    if (fullPath.empty()) return false;
    std::vector<unsigned char> bytes = files->getDataFromFile(fullPath);

    // Records gather in a local list and replace records_ only at the end. A file that is found
    // but yields no bytes still returns true and leaves the table empty.
    std::vector<Record> records;
    std::string line;
    auto endRecord = [&]() {
        if (line.empty()) return;
        Record fields;
        split(fields, line);
        records.push_back(std::move(fields));
        line.clear();
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = static_cast<char>(bytes[i]);
        if (c == kCR) {
            endRecord();
            if (i + 1 < bytes.size() && bytes[i + 1] == static_cast<unsigned char>(kLF)) ++i;
        } else if (c == kLF) {
            // Files written with LF-only line ends: the LF ends the record the same way.
            endRecord();
        } else {
            line.push_back(c);
        }
    }
    // Stores a last line that has no line end after it.
    endRecord();
    records_ = std::move(records);
    return true;
}

void CSVParse::split(Record& fields, const std::string& line) const {
    const std::string::size_type n = line.size();
    if (n == 0) return;
    std::string::size_type i = 0;
    std::string::size_type end = 0;
    // A separator in the last position starts one more (empty) field at n.
    do {
        std::string field;
        // Both readers return the index of the separator, or n at the end of the line. For "a,b",c
        // with its quotes (n = 7) the quoted reader stops at 5, so i becomes 6 and the plain
        // reader takes c and returns 7, which ends the loop.
        end = (i < n && line[i] == kQuote) ? advquoted(line, field, i) : advplain(line, field, i);
        fields.push_back(std::move(field));
        i = end + 1;
    } while (end < n);
}

std::string::size_type CSVParse::advquoted(const std::string& line, std::string& field,
                                           std::string::size_type start) const {
    std::string::size_type close = line.find(kQuote, start + 1);
    if (close == std::string::npos) {
        // An unclosed quote gives an empty field; the text after it is read as plain fields.
        field.clear();
        return start;
    }
    field = line.substr(start + 1, close - start - 1);
    return close + 1;
}

std::string::size_type CSVParse::advplain(const std::string& line, std::string& field,
                                          std::string::size_type start) const {
    std::string::size_type end = line.find_first_of(separators_, start);
    if (end == std::string::npos) end = line.size();
    // start may equal the line's length after a trailing separator; substr then gives an empty
    // field.
    field = line.substr(start, end - start);
    return end;
}

const char* CSVParse::getDatas(unsigned int row, const char* column) const {
    if (row >= records_.size()) return "";
    // Record 0 supplies the column index even when row is a data record, and getData checks that
    // index again because a record may be shorter than the header.
    int col = findColsData(0, column);
    if (col < 0) return "";
    return getData(row, static_cast<unsigned int>(col));
}

const char* CSVParse::getData(unsigned int row, unsigned int col) const {
    if (row >= records_.size() || col >= records_[row].size()) return "";
    return records_[row][col].c_str();
}

int CSVParse::findColsData(unsigned int row, const char* column) const {
    // The null test must come before the loop, since comparing a std::string with a null pointer
    // is undefined.
    if (!column || row >= records_.size()) return -1;
    const Record& record = records_[row];
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (record[i] == column) return static_cast<int>(i);
    }
    return -1;
}
