#pragma once

// Records of what the engines show a learner, so that reshaping them cannot change a step unnoticed.
// Two kinds, both compared byte for byte:
// - a readable record (a text file beside the test) of chosen cases, flattened with colours marked.
//   When it differs, the test writes what the code gives now beside the build's test folder
//   (<name>.actual.txt): diff the two to see what changed, and copy it over the record only when the
//   change is meant.
// - digests: a 64-bit FNV-1a hash of the flattened output of a large sweep, and one of the rows
//   themselves (kinds, texts, colours, tags, locators), so that a changed byte anywhere in the sweep
//   fails even where the readable record has no example.

#include "display/Items.h"
#include "support/Flatten.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <ios>
#include <sstream>
#include <string>

namespace support {

// 64-bit FNV-1a over a sequence of texts.
class Digest {
public:
    void add(const std::string& text) {
        for (const unsigned char ch : text) {
            hash_ ^= ch;
            hash_ *= 0x100000001b3ULL;
        }
        // A separator that no text holds, so that moving a byte between texts changes the digest.
        hash_ ^= 0xFF;
        hash_ *= 0x100000001b3ULL;
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// The steps of a solution as readable text: "step n: [title line] [title line]", the flattened lines
// indented below, then the parameters on one line.
inline std::string recordOf(const display::StepData& data) {
    std::ostringstream out;
    for (std::size_t i = 0; i < data.detailSteps.size(); ++i) {
        out << "step " << i + 1 << ":";
        if (i < data.detailComments.size()) {
            for (const auto& title : data.detailComments[i])
                out << " [" << title << "]";
        }
        out << "\n";
        for (const auto& line : flattenStep(data.detailSteps[i]))
            out << "    " << line << "\n";
    }
    out << "parameters:";
    for (const auto& parameter : data.detailParameters)
        out << " " << parameter;
    out << "\n";
    return out.str();
}

// The raw rows of the items of one step, each value as stored.
inline void addRows(Digest& digest, const display::StepItems& step) {
    for (const auto& line : step) {
        for (const auto& row : line) {
            for (const auto& value : row)
                digest.add(value);
            digest.add("⟦row⟧");
        }
        digest.add("⟦line⟧");
    }
}

// Both digests of a sweep of solutions.
struct StepDigests {
    Digest flattened, rows;

    void add(const display::StepData& data) {
        flattened.add(recordOf(data));
        for (const auto& title : data.detailComments) {
            for (const auto& text : title)
                rows.add(text);
            rows.add("⟦title⟧");
        }
        for (const auto& step : data.detailSteps) {
            addRows(rows, step);
            rows.add("⟦step⟧");
        }
        for (const auto& parameter : data.detailParameters)
            rows.add(parameter);
    }
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares `actual` with the record at `relativePath` (from the source root, "tests/x/y.txt"); on a
// difference writes `actual` to the same relative path under the build folder with ".actual.txt" in
// place of ".txt" and fails with the first differing line.
inline void expectMatchesRecord(const std::string& relativePath, const std::string& actual) {
    const std::string recordPath = std::string(ZAVONTILE_SOURCE_DIR) + "/" + relativePath;
    const std::string expected = readFile(recordPath);
    if (actual == expected)
        return;
    std::string actualRelative = relativePath;
    if (actualRelative.ends_with(".txt"))
        actualRelative.resize(actualRelative.size() - 4);
    const std::string actualPath = std::string(ZAVONTILE_BINARY_DIR) + "/" + actualRelative + ".actual.txt";
    std::ofstream(actualPath, std::ios::binary) << actual;
    std::istringstream e(expected), a(actual);
    std::string eLine, aLine;
    int number = 1;
    while (true) {
        const bool eMore = static_cast<bool>(std::getline(e, eLine));
        const bool aMore = static_cast<bool>(std::getline(a, aLine));
        if (!eMore)
            eLine = "⟦end of record⟧";
        if (!aMore)
            aLine = "⟦end of output⟧";
        if (!eMore || !aMore || eLine != aLine)
            break;
        ++number;
    }
    ADD_FAILURE() << "the output differs from " << recordPath << " first at line " << number
                  << ":\n  recorded: " << eLine << "\n  now:      " << aLine << "\nwhole output written to "
                  << actualPath;
}

// The digests of a sweep against their recorded values, the new values printed when they differ.
inline void expectDigests(const StepDigests& digests, std::uint64_t flattened, std::uint64_t rows) {
    EXPECT_EQ(digests.flattened.value(), flattened)
        << std::hex << std::showbase << "flattened digest now " << digests.flattened.value();
    EXPECT_EQ(digests.rows.value(), rows)
        << std::hex << std::showbase << "rows digest now " << digests.rows.value();
}

// The test name of a run in a table of named runs of a sweep: its own name.
struct RunName {
    template <typename Run> std::string operator()(const testing::TestParamInfo<Run>& info) const {
        return info.param.name;
    }
};

} // namespace support
