// SPDX-License-Identifier: MIT
// Fuzzes reading and updating a pattern file made of arbitrary bytes.
// For each input it checks that
// - the reader gives what the plain restatement of the rules in oracle.h
//   gives, so 100 wherever no valid entry stands;
// - an entry whose key text does not occur in the bytes at all is 100
//   (a check that needs no oracle);
// - the reader leaves the current colour alone and reports each change once,
//   in key order;
// - writing a design into that file and reading it back gives the design,
//   for the reader and the oracle alike, and a second write changes no byte.
#include "oracle.h"
#include "patternfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr TColor Missing = 100;
constexpr TColor Current = 0x13579B;

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// A private folder on a memory file system where there is one, so that the
// writer's disk sync costs nothing.
const QString& WorkFolder()
{
    static QTemporaryDir folder(QDir("/dev/shm").isReadable()
                                    ? "/dev/shm/kumi16-fuzz-XXXXXX"
                                    : QDir::tempPath() + "/kumi16-fuzz-XXXXXX");
    static const QString path = folder.path();
    if (!folder.isValid())
        Fail("cannot make a temporary folder");
    return path;
}

void WriteBytes(const QString& path, std::string_view bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes.data(), static_cast<qint64>(bytes.size())) != qint64(bytes.size()))
        Fail("cannot write the input file");
}

std::string ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail("cannot read the file back");
    return file.readAll().toStdString();
}

std::string KeyName(bool cell, int number)
{
    return (cell ? "Cell-" : "Thread-") + std::to_string(number);
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The bytes as 8-bit text, and their even and odd bytes apart, which is
// where the ASCII of a UTF-16 text stands: a key in any encoding the
// reader knows shows up in one of them.
std::vector<std::string> ByteViews(std::string_view bytes)
{
    std::string even;
    std::string odd;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        (i % 2 == 0 ? even : odd).push_back(bytes[i]);
    return {Lower(bytes), Lower(even), Lower(odd)};
}

class ChangeLog : public PatternListener {
public:
    std::vector<std::string> changes;
    void CellColorChanged(int cell) override { changes.push_back(KeyName(true, cell)); }
    void ThreadColorChanged(int thread) override { changes.push_back(KeyName(false, thread)); }
    void CurrentColorChanged() override { changes.push_back("current colour"); }
};

oracle::Design DesignOf(const PatternState& state)
{
    oracle::Design design;
    for (int cell = 1; cell <= CellCount; ++cell)
        design.cells[cell] = state.CellColor(cell);
    for (int thread = 1; thread <= ThreadCount; ++thread)
        design.threads[thread] = state.ThreadColor(thread);
    return design;
}

void Compare(const oracle::Design& got, const oracle::Design& wanted, const char* when)
{
    const auto check = [&](bool cell, int number, TColor a, TColor b) {
        if (a != b)
            Fail(std::string(when) + ": " + KeyName(cell, number) + " is " + std::to_string(a)
                 + ", the rules give " + std::to_string(b));
    };
    for (int cell = 1; cell <= CellCount; ++cell)
        check(true, cell, got.cells[cell], wanted.cells[cell]);
    for (int thread = 1; thread <= ThreadCount; ++thread)
        check(false, thread, got.threads[thread], wanted.threads[thread]);
}

void CheckRead(const QString& path, std::string_view bytes)
{
    PatternState state;
    for (int cell = 1; cell <= CellCount; ++cell)
        state.SetCellColor(cell, Missing);
    for (int thread = 1; thread <= ThreadCount; ++thread)
        state.SetThreadColor(thread, Missing);
    state.SetCurrentColor(Current);
    ChangeLog log;
    state.SetListener(&log);

    state.TakeColoursOf(ReadDesign(path).design);
    state.SetListener(nullptr);

    const oracle::Design wanted = oracle::Read(bytes);
    Compare(DesignOf(state), wanted, "read");
    if (state.CurrentColor() != Current)
        Fail("reading changed the current colour");

    std::vector<std::string> expectedChanges;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (wanted.cells[cell] != Missing)
            expectedChanges.push_back(KeyName(true, cell));
    for (int thread = 1; thread <= ThreadCount; ++thread)
        if (wanted.threads[thread] != Missing)
            expectedChanges.push_back(KeyName(false, thread));
    if (log.changes != expectedChanges)
        Fail("the reader reported " + std::to_string(log.changes.size()) + " changes, not "
             + std::to_string(expectedChanges.size()) + " in key order");

    const std::vector<std::string> views = ByteViews(bytes);
    const auto absent = [&](const std::string& key) {
        const std::string lower = Lower(key);
        return std::none_of(views.begin(), views.end(),
                            [&](const std::string& view) { return view.find(lower) != view.npos; });
    };
    for (int cell = 1; cell <= CellCount; ++cell)
        if (absent(KeyName(true, cell)) && state.CellColor(cell) != Missing)
            Fail("Cell-" + std::to_string(cell) + " is not in the file but read as "
                 + std::to_string(state.CellColor(cell)));
    for (int thread = 1; thread <= ThreadCount; ++thread)
        if (absent(KeyName(false, thread)) && state.ThreadColor(thread) != Missing)
            Fail("Thread-" + std::to_string(thread) + " is not in the file but read as "
                 + std::to_string(state.ThreadColor(thread)));
}

// A design that depends on the input, with the extreme values now and then.
oracle::Design DesignFor(std::string_view bytes)
{
    std::uint64_t seed = 1469598103934665603ULL;
    for (unsigned char c : bytes)
        seed = (seed ^ c) * 1099511628211ULL;
    const auto next = [&seed]() -> TColor {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        switch (seed % 8) {
        case 0:
            return INT32_MIN;
        case 1:
            return INT32_MAX;
        case 2:
            return 0;
        case 3:
            return Missing;
        default:
            return static_cast<TColor>(static_cast<std::uint32_t>(seed >> 32));
        }
    };
    oracle::Design design;
    for (int cell = 1; cell <= CellCount; ++cell)
        design.cells[cell] = next();
    for (int thread = 1; thread <= ThreadCount; ++thread)
        design.threads[thread] = next();
    return design;
}

void CheckUpdate(const QString& path, std::string_view bytes)
{
    const oracle::Design design = DesignFor(bytes);
    PatternState state;
    for (int cell = 1; cell <= CellCount; ++cell)
        state.SetCellColor(cell, design.cells[cell]);
    for (int thread = 1; thread <= ThreadCount; ++thread)
        state.SetThreadColor(thread, design.threads[thread]);

    try {
        WritePatternFile(path, state);
    } catch (const PatternFileError& error) {
        Fail(std::string("writing into a regular file failed: ") + error.what());
    }
    Compare(DesignOf(ReadDesign(path).design), design, "read after writing");

    const std::string written = ReadBytes(path);
    Compare(oracle::Read(written), design, "the written file by the rules");

    WritePatternFile(path, state);
    if (ReadBytes(path) != written)
        Fail("writing the same design again changed the file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const QString path = WorkFolder() + "/design.kumi";
    WriteBytes(path, bytes);
    CheckRead(path, bytes);
    CheckUpdate(path, bytes);
    return 0;
}
