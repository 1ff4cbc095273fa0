#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kv {

// A comma-separated table: the first line names the columns, and every later line that has an integer id is a row.
// A cell that is missing reads as -1 (text: none); one that is empty, or no number, reads as 0.
class JxCSVLoader {
public:
    // One cell, read every way at load time so that a lookup parses nothing.
    struct ParseValue {
        explicit ParseValue(std::string_view cell);

        std::string strValue;
        int32_t iValue = 0;
        float fValue = 0;
        double dValue = 0;
        int64_t lValue = 0;
    };

    using Rows = std::unordered_map<int32_t, std::vector<ParseValue>>;

    // `path` is a resource without its extension ("Data/stage"); one that does not exist adds nothing. In add mode the
    // file's first line is passed over, and its rows are read under the columns that the table already has.
    void Load(std::string_view path, int32_t keyColumn = 0, bool addMode = false);

    int32_t GetDataInt(int32_t id, std::string_view column) const;
    int64_t GetDataLong(int32_t id, std::string_view column) const;
    float GetDataFloat(int32_t id, std::string_view column) const;
    double GetDataDouble(int32_t id, std::string_view column) const;
    std::optional<std::string> GetDataStr(int32_t id, std::string_view column) const;

    int32_t GetColumnIndex(std::string_view column) const;
    const std::vector<int32_t>& GetKeys() const { return listKeys; } // in file order; a repeated id is listed again
    const Rows& GetValues() const { return dicValues; }
    bool Contains(int32_t id) const { return dicValues.contains(id); }

protected:
    std::string TextOrEmpty(int32_t id, std::string_view column) const;

private:
    void ReadHeader(std::string_view path, std::string_view line);
    void ReadRow(std::string_view path, std::string_view line, size_t lineIndex, size_t keyColumn);
    const ParseValue* FindCell(int32_t id, std::string_view column) const;

    std::vector<int32_t> listKeys;
    std::map<std::string, int32_t, std::less<>> dicColumn;
    Rows dicValues;
};

} // namespace kv
