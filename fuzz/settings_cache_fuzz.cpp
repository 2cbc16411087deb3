// A saved-settings file read into the settings cache record, as the settings reader does.
// Input: the saved file's bytes. The record always holds its 71 pieces.
#include "fuzz/fuzz_support.h"

#include <array>

#include "engine/exchange.h"
#include "engine/settings_reader.h"

using namespace vornel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)fuzz::DataRoot();
    const Text folder = SettingsFolder();
    if (!IsDirectory(folder) && !MakeDirectory(folder)) std::abort();
    const Text path = folder + T("\\fuzz.ini");
    if (!WriteFileBytes(path, fuzz::Whole(data, size))) std::abort();
    std::array<Text, kSettingsRecordValues> values;
    for (int k = 0; k < kSettingsRecordValues; ++k)
        values[static_cast<std::size_t>(k)] = ReadIniValue(path, SavedSettingsSection(), ValueToText(k + 1));
    const Text record = SettingsCacheRecord(values);
    if (!WriteFileBytes(SettingsCacheFile(), record.bytes())) std::abort();
    fuzz::Expect(CrlfPieceCount(ReadExchangeText(SettingsCacheFile())) == T("71"));
    const std::vector<Text> pieces = SplitText(record, T("\r\n"));
    for (std::size_t k = 0; k < pieces.size(); ++k) fuzz::Expect(pieces[k] == values[k]);
    return 0;
}
