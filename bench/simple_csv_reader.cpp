// The yardstick for loading: a straightforward reader of the nine files in
// plain C++. It splits rows and cells (quotes included), converts the number
// columns with std::from_chars and keeps the texts as std::string (cells are
// split as views into the file's text); no typing
// of cells, no defaults, no legacy layouts.
//   simple_csv_reader FOLDER [REPEAT]
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A row's cells as views into the file's text; a cell that needed unquoting
// is kept in the row's scratch space instead.
using Row = std::vector<std::string_view>;

std::string readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Calls `onRow` for every row after the header.
template <typename OnRow> void forEachRow(const std::string& text, OnRow onRow)
{
    Row row;
    std::deque<std::string> scratch;
    bool header = true;
    size_t i = 0;
    const size_t n = text.size();
    const auto view = [&text](size_t from, size_t to) {
        return std::string_view(text).substr(from, to - from);
    };
    while (i < n) {
        row.clear();
        scratch.clear();
        for (;;) {
            if (i < n && text[i] == '"') {
                const size_t from = ++i;
                bool doubled = false;
                while (i < n) {
                    if (text[i] == '"') {
                        if (i + 1 < n && text[i + 1] == '"') {
                            doubled = true;
                            i += 2;
                            continue;
                        }
                        break;
                    }
                    ++i;
                }
                const size_t to = i;
                if (i < n)
                    ++i; // the closing quote
                const size_t tail = i;
                while (i < n && text[i] != ',' && text[i] != '\n')
                    ++i;
                if (!doubled && tail == i) {
                    row.push_back(view(from, to));
                } else {
                    std::string& cell = scratch.emplace_back();
                    for (size_t k = from; k < to; ++k) {
                        cell += text[k];
                        if (text[k] == '"')
                            ++k;
                    }
                    cell.append(text, tail, i - tail);
                    row.push_back(cell);
                }
            } else {
                const size_t from = i;
                while (i < n && text[i] != ',' && text[i] != '\n')
                    ++i;
                row.push_back(view(from, i));
            }
            if (i < n && text[i] == ',') {
                ++i;
                continue;
            }
            ++i; // the line feed, or past the end
            break;
        }
        if (header)
            header = false;
        else if (!row.empty() && !row[0].empty())
            onRow(row);
    }
}

long long toInt(std::string_view s)
{
    long long value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

double toDouble(std::string_view s)
{
    double value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

std::optional<double> toOptDouble(std::string_view s)
{
    if (s.empty())
        return std::nullopt;
    return toDouble(s);
}

struct Entry {
    long long id;
    std::string type, category, description;
    double amount;
    std::string month;
    bool emergencyFund = false;
    std::string goal;
};
struct Goal {
    long long id;
    std::string name;
    double target, current;
    std::string deadline, description;
    long long color;
};
struct EfEntry {
    long long id;
    std::string month;
    double balance, contribution;
    std::string note;
};
struct Account {
    long long id;
    std::string name;
    std::optional<double> balance;
    std::string note, startDate, stopDate;
    std::optional<double> interestRate;
    std::string comments, nominee;
};
struct Rule {
    long long id, from, to;
    double amount;
    long long day;
    std::string note;
};

struct DataSet {
    std::vector<Entry> netWorth, income, expense;
    std::vector<Goal> goals;
    std::vector<EfEntry> ef;
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<std::pair<std::string, double>> planned;
    std::vector<Account> accounts;
    std::vector<Rule> rules;
};

std::string suffixIn(const std::filesystem::path& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("networth_", 0) == 0 && name.size() > 12)
            return name.substr(8, name.size() - 12);
    }
    return {};
}

DataSet load(const std::filesystem::path& folder, const std::string& suffix)
{
    const auto file = [&](const char* base) {
        return readAll(folder / (std::string(base) + suffix + ".csv"));
    };
    DataSet data;
    const auto at = [](const Row& row, size_t i) { return i < row.size() ? row[i] : std::string_view(); };
    const auto text = [&at](const Row& row, size_t i) { return std::string(at(row, i)); };
    forEachRow(file("settings"), [&](const Row& r) { data.settings.emplace_back(text(r, 0), text(r, 1)); });
    forEachRow(file("goals"), [&](const Row& r) {
        data.goals.push_back({toInt(at(r, 0)), text(r, 1), toDouble(at(r, 2)), toDouble(at(r, 3)), text(r, 4),
                              text(r, 5), toInt(at(r, 6))});
    });
    const auto entries = [&](const char* base, std::vector<Entry>& out, bool netWorth) {
        forEachRow(file(base), [&](const Row& r) {
            out.push_back({toInt(at(r, 0)), text(r, 1), text(r, 2), text(r, 3), toDouble(at(r, 4)),
                           text(r, 5), netWorth && at(r, 6) == "1", netWorth ? text(r, 7) : std::string()});
        });
    };
    entries("networth", data.netWorth, true);
    entries("income", data.income, false);
    entries("expense", data.expense, false);
    forEachRow(file("ef"), [&](const Row& r) {
        data.ef.push_back({toInt(at(r, 0)), text(r, 1), toDouble(at(r, 2)), toDouble(at(r, 3)), text(r, 4)});
    });
    forEachRow(file("planned"),
               [&](const Row& r) { data.planned.emplace_back(text(r, 0), toDouble(at(r, 1))); });
    forEachRow(file("accounts"), [&](const Row& r) {
        data.accounts.push_back({toInt(at(r, 0)), text(r, 1), toOptDouble(at(r, 2)), text(r, 3), text(r, 4),
                                 text(r, 5), toOptDouble(at(r, 6)), text(r, 7), text(r, 8)});
    });
    forEachRow(file("transfer_rules"), [&](const Row& r) {
        data.rules.push_back({toInt(at(r, 0)), toInt(at(r, 1)), toInt(at(r, 2)), toDouble(at(r, 3)),
                              toInt(at(r, 4)), text(r, 5)});
    });
    return data;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: simple_csv_reader FOLDER [REPEAT]\n");
        return 1;
    }
    const std::filesystem::path folder(argv[1]);
    const int repeat = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const std::string suffix = suffixIn(folder);
    double best = std::numeric_limits<double>::max();
    double bestCpu = best;
    size_t entries = 0;
    for (int i = 0; i < repeat; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        const DataSet data = load(folder, suffix);
        bestCpu = std::min(bestCpu, double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        entries = data.netWorth.size() + data.income.size() + data.expense.size();
    }
    std::printf("seconds=%.4f cpu=%.4f entries=%zu\n", best, bestCpu, entries);
    return 0;
}
