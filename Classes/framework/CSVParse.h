#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

/// A comma-separated table read from an asset: records of text cells, record 0 the header, cells fetched by
/// record number and header name.
///
/// Records end at CR, at LF, or at a CR LF pair; empty records are skipped and take no number. A field that
/// starts with a double quote runs to the next double quote (the character after it is skipped as the
/// separator); quotes protect separators but not line ends, and "" is no escape. Cells are kept byte for
/// byte: no trimming, no decoding.
class CSVParse : public engine::Ref {
public:
    /// A table with separator "," loaded from `fileName` (found through the search paths); autoreleased.
    /// Null, without a log line, when the file cannot be found.
    static CSVParse* create(const char* fileName);

    /// Every character of `separators` ends a plain field.
    explicit CSVParse(const std::string& separators);
    ~CSVParse() override;

    /// Replaces the records with those of the file. False (records left as they were) when it cannot be found.
    bool loadFile(const char* fileName);

    /// Number of records, header included.
    unsigned int getRows() const { return static_cast<unsigned int>(records_.size()); }
    /// Number of fields of record `row`; 0 past the end.
    unsigned int getCols(unsigned int row) const {
        return row < records_.size() ? static_cast<unsigned int>(records_[row].size()) : 0;
    }
    /// The cell of `row` in the first column whose header equals `column`; "" when any of them is missing.
    /// The text lives as long as the table.
    const char* getDatas(unsigned int row, const char* column) const;
    /// The cell at (`row`, `col`); "" when there is none.
    const char* getData(unsigned int row, unsigned int col) const;
    /// Index of the first cell of record `row` equal to `column`; -1 when none or `row` is past the end.
    int findColsData(unsigned int row, const char* column) const;

private:
    using Record = std::vector<std::string>;

    /// Cuts one record into its fields.
    void split(Record& fields, const std::string& line) const;
    /// Read one field starting at `start` into `field`; return the position where it ended.
    std::string::size_type advquoted(const std::string& line, std::string& field, std::string::size_type start) const;
    std::string::size_type advplain(const std::string& line, std::string& field, std::string::size_type start) const;

    std::string separators_;
    std::vector<Record> records_;
};
