// The game's comma-separated tables (CSVParse): every cell read by position and by header name.

#include <cstdint>
#include <cstring>

#include "FuzzSupport.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "framework/CSVParse.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::beginInput();
    engine::AutoreleasePool pool;
    const std::string path = fuzz::scratchFile("table.csv", data, size);
    engine::RefPtr<CSVParse> table = CSVParse::create(path.c_str());
    // The file is there, so the table is too, whatever it holds.
    fuzz::require(table != nullptr, "a table file that exists gave no table");
    const unsigned int rows = table->getRows();
    for (unsigned int row = 0; row <= rows; ++row) {
        const unsigned int cols = table->getCols(row);
        for (unsigned int col = 0; col <= cols; ++col) {
            const char* cell = table->getData(row, col);
            fuzz::require(cell != nullptr, "getData gave null");
            const char* byName = table->getDatas(row, table->getData(0, col));
            fuzz::require(byName != nullptr, "getDatas gave null");
            // A cell holding a zero byte is found by its text up to that byte, so compare as C strings.
            const int found = table->findColsData(row, cell);
            fuzz::require(found == -1 || std::strcmp(table->getData(row, static_cast<unsigned int>(found)), cell) == 0,
                          "findColsData found a cell of other text");
        }
    }
    return 0;
}
