// A server that goes away, is in somebody's hands, or says no: one message and no record lost or doubled.
#include "platform/text/Text.h"
#include "platform/Waiting.h"
#include "store/CJetDB.h"
#include "store/engine/RecordSet.h"
#include "store/postgres/line/ServerAddress.h"
#include "store/postgres/line/ServerLine.h"
#include "store/postgres/line/ServerOptions.h"
#include "store/postgres/PostgresEngine.h"
#include "support/CuttingProxy.h"
#include "support/Failures.h"
#include "support/NewServerDatabase.h"
#include "support/OwnServer.h"
#include "support/ScriptedServer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

namespace ptk {

namespace {

constexpr auto kAdd = "INSERT INTO TimeRecord ( EmployeeID, StartTime, EndTime )  SELECT 40, #3/5/2003 8:00 AM#, #3/5/2003 5:00 PM#;";

std::shared_ptr<CJetDB> Open(const std::string& address)
{
    auto database = std::make_shared<CJetDB>("/nowhere");
    database->DatabaseName(address);
    return database;
}

std::string Asked(CJetDB& database, const std::string& sql)
{
    EXPECT_TRUE(database.OpenDB()) << database.LastFailure().Description();
    const auto rows = database.ExecuteSelect(sql);
    std::string shown = rows == nullptr ? database.LastFailure().Description() : rows->TextToShow(0);
    database.CloseDB();
    return shown;
}

std::string RecordsAndEntries(CJetDB& database)
{
    return Asked(database, "SELECT (SELECT COUNT(*) FROM TimeRecord) || ' ' || (SELECT COUNT(*) FROM _Change)");
}

double SecondsOf(const std::function<void()>& action)
{
    const auto begun = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
}

TEST(ServerFaults, OnlyThoseWhoWriteTheSameRowWait)
{
    const NewServerDatabase server;
    const auto database = Open(server.Address());
    ASSERT_TRUE(database->ExecuteAction(kAdd) && database->ExecuteAction(kAdd)) << database->LastFailure().Description();
    ServerLine other(server.Address(), std::nullopt);
    other.RunScript("BEGIN; UPDATE TimeRecord SET EmployeeID = 41 WHERE TimeRecordID = 1");
    EXPECT_LT(SecondsOf([&] { EXPECT_TRUE(database->ExecuteAction("UPDATE TimeRecord SET EmployeeID = 42 WHERE TimeRecordID = 2")); }), 1);
    EXPECT_LT(SecondsOf([&] { EXPECT_FALSE(database->ExecuteAction("UPDATE TimeRecord SET EmployeeID = 42 WHERE TimeRecordID = 1")); }), 5);
    EXPECT_EQ(database->ErrorNumber(), jetdb::StatementFailed);
    EXPECT_EQ(database->LastFailure().Description(), "somebody else is changing what is to be read or changed");
    EXPECT_EQ(Asked(*database, "SELECT EmployeeID FROM TimeRecord WHERE TimeRecordID = 1"), "40") << "readers see what was stored last";
}

TEST(ServerFaults, RightsAreSaidToBeMissing)
{
    const NewServerDatabase server;
    for (const char* role : {"reader", "office"}) {
        const std::string login = fmt::format("ptk_a_{}_{}", role, ::getpid());
        server.Run(fmt::format("CREATE ROLE {} LOGIN; GRANT ptk_{} TO {}", login, role, login));
        const auto database = Open(server.Address(login));
        EXPECT_EQ(Asked(*database, "SELECT COUNT(*) FROM Employee"), "1");
        const bool writes = role == std::string("office");
        EXPECT_EQ(database->ExecuteAction(kAdd), writes) << database->LastFailure().Description();
        EXPECT_EQ(database->LastFailure().Description(), writes ? "" : "permission denied for sequence _change_changeid_seq");
        for (const char* refused :
             {"DELETE FROM _Change", "UPDATE _Structure SET version = 9", "DROP TABLE Company",
              "ALTER TABLE TimeRecord DISABLE TRIGGER ALL", "TRUNCATE TimeRecord", "INSERT INTO _StoredQuery VALUES ('a', 'b')"}) {
            EXPECT_FALSE(database->ExecuteAction(refused)) << refused;
            EXPECT_EQ(database->LastFailure().Number(), 8) << refused;
        }
        server.Run(fmt::format("DROP ROLE {}", login));
    }
}

// As one that another follows, or that its administrator has set so.
TEST(ServerFaults, WhatAServerDoesNotTakeIsToldInWords)
{
    const NewServerDatabase server;
    const auto database = Open(server.Address());
    EXPECT_FALSE(database->ExecuteAction(
        "UPDATE Employee SET LastName = (SELECT string_agg(md5(CAST(n AS text)), '') FROM generate_series(1, 400) AS n)"));
    EXPECT_EQ(database->LastFailure().Number(), engine::Constraint);
    EXPECT_EQ(database->LastFailure().Description().find("a text is longer than an index of the server takes"), 0U);
    server.Run("DO $$ BEGIN EXECUTE format('ALTER DATABASE %I SET default_transaction_read_only = on', current_database()); END $$");
    const auto reading = Open(server.Address());
    EXPECT_EQ(Asked(*reading, "SELECT COUNT(*) FROM Employee"), "1");
    EXPECT_FALSE(reading->ExecuteAction(kAdd));
    EXPECT_EQ(reading->LastFailure().Number(), engine::ReadOnly);
    EXPECT_EQ(reading->LastFailure().Description(), "the server takes no changes");
}

TEST(ServerFaults, APasswordIsAskedForUntilItIsRight)
{
    const NewServerDatabase server;
    server.Run("DROP ROLE IF EXISTS ptk_locked; CREATE ROLE ptk_locked LOGIN PASSWORD 'right'; GRANT ptk_reader TO ptk_locked");
    const std::string address = server.Address("ptk_locked");
    EXPECT_FALSE(Open(address)->OpenDB()) << "nobody to ask";
    struct Case
    {
        std::optional<std::string> answer;
        bool opens;
        std::string asked;
    };
    for (const Case& c : {Case{std::nullopt, false, address}, Case{"wrong", false, address}, Case{"right", true, address},
                          Case{"wrong", true, "nobody: it is remembered"}}) {
        std::string asked = "nobody: it is remembered";
        AskForPasswordsWith([&](const std::string& of) {
            asked = of;
            return c.answer;
        });
        const auto database = Open(address);
        EXPECT_EQ(database->OpenDB(), c.opens) << database->LastFailure().Description();
        EXPECT_EQ(database->LastFailure().Number(), c.opens ? 0 : 14);
        EXPECT_EQ(asked, c.asked);
        EXPECT_TRUE(Open(server.Address())->OpenDB()) << "which needs none";
        EXPECT_EQ(asked, c.asked);
    }
    AskForPasswordsWith({});
}

TEST(ServerFaults, DatabasesOfOthersAreRefused)
{
    const ServerDatabase empty;
    const auto database = Open(empty.Address());
    EXPECT_FALSE(database->OpenDB());
    EXPECT_EQ(database->LastFailure().Description(), "the server's database has no tables of this program");
    const NewServerDatabase server;
    EXPECT_EQ(FailureOf([&] { CreateDatabase(server.Address()); }), failure::PathFileAccess) << "made twice";
    server.Run("UPDATE _Structure SET version = 4");
    EXPECT_FALSE(Open(server.Address())->OpenDB());
    const auto withPassword = Open("postgresql://a:secret@localhost/b");
    EXPECT_FALSE(withPassword->OpenDB());
    EXPECT_EQ(withPassword->LastFailure().Description().find("secret"), std::string::npos);
    const auto nowhere = Open("postgresql:///a?host=/nowhere");
    EXPECT_FALSE(nowhere->OpenDB());
    EXPECT_EQ(nowhere->ErrorNumber(), 14);
}

// Wherever the line breaks, what was answered is so: stored once, or not at all.
TEST(ServerFaults, ALineThatIsCutLosesAndDoublesNothing)
{
    const NewServerDatabase server;
    CuttingProxy proxy;
    const std::string through = fmt::format("{}&host={}", server.Address(), proxy.Folder());
    const auto witness = Open(server.Address());
    const auto database = Open(through);
    int stored = 0;
    int cuts = 0;
    for (int bytes = 0; bytes < 780; bytes += 17) {
        ASSERT_EQ(Asked(*database, "SELECT COUNT(*) FROM TimeRecord"), std::to_string(stored));
        proxy.CutAfter(bytes);
        stored += database->ExecuteAction(kAdd) ? 1 : 0;
        cuts += proxy.WasCut() ? 1 : 0;
        ASSERT_EQ(RecordsAndEntries(*witness), fmt::format("\"{0} {0}\"", stored)) << bytes;
    }
    EXPECT_GT(cuts, 10);
    EXPECT_FALSE(proxy.WasCut()) << "the answer to the commit was cut, too: the last answers came whole";
    proxy.CutAfter(5);
    EXPECT_EQ(Asked(*database, "SELECT COUNT(*) FROM TimeRecord"), std::to_string(stored)) << "reading goes on over a new line";
}

// Numbers from 3 down to 1, and then what cannot be divided by.
constexpr auto kThreeThenNone = "SELECT 6 / CAST(n AS integer) FROM generate_series(3, {}, -1) AS numbers (n)";

TEST(ServerFaults, RowsThatComeOneByOneEndWhereTheServerFailsOrSomethingElseIsAsked)
{
    const NewServerDatabase server;
    PostgresEngine engine(server.Address());
    std::vector<std::int64_t> read;
    const auto readAll = [&](Statement& rows, const std::function<void()>& between) {
        read.clear();
        return FailureOf([&] {
            rows.ForEachRow([&] {
                read.push_back(rows.Int64At(0));
                between();
            });
        });
    };
    const auto ask = [&] { EXPECT_EQ(engine.Prepare("SELECT 7")->ReadRows()->Int32At(0), 7); };
    EXPECT_NE(readAll(*engine.PrepareForAllRows(fmt::format(kThreeThenNone, 0)), [] {}), 0);
    EXPECT_EQ(read, (std::vector<std::int64_t>{2, 3, 6})) << "those before the failure";
    engine.GiveUp();
    const auto rows = engine.PrepareForAllRows(fmt::format(kThreeThenNone, 1));
    EXPECT_EQ(readAll(*rows, ask), engine::Misuse) << "what was asked between has taken their place";
    EXPECT_EQ(read, std::vector<std::int64_t>{2});
    EXPECT_EQ(readAll(*rows, [] {}), 0);
    EXPECT_EQ(read, (std::vector<std::int64_t>{2, 3, 6}));
    EXPECT_EQ(rows->ReadRows(3)->RecordCount(), 3);
    EXPECT_EQ(rows->ReadRows(3)->RecordCount(), 0) << "only fewer rows are the end";
    ask();
}

class AStalledServer : public testing::Test
{
protected:
    static constexpr auto kQuestion = "SELECT COUNT(*) FROM TimeRecord";

    // What became of a question after the server stalled, and the longest time without a turn, in seconds.
    template <typename Patience>
    std::int32_t AskStalled(
        Patience patience, const std::function<bool()>& turn = [] { return true; })
    {
        PostgresEngine engine(m_through, patience);
        const auto ask = [&] { engine.Prepare(kQuestion)->ReadRows(); };
        ask();
        engine.GiveUp();
        m_proxy.Stall();
        auto last = std::chrono::steady_clock::now();
        const WaitingAs waiting([&] {
            const auto now = std::chrono::steady_clock::now();
            m_longest = std::max(m_longest, std::chrono::duration<double>(now - last).count());
            last = now;
            ++m_turns;
            m_inTurn = FailureOf(ask);
            engine.Close(); // which must not end what is waited for
            return turn();
        });
        std::int32_t number = 0;
        m_seconds = SecondsOf([&] { number = FailureOf(ask); });
        return number;
    }

    const NewServerDatabase m_server;
    CuttingProxy m_proxy;
    const std::string m_through = fmt::format("{}&host={}", m_server.Address(), m_proxy.Folder());
    int m_turns = 0;
    double m_longest = 0;
    double m_seconds = 0;
    std::int32_t m_inTurn = 0;
};

TEST_F(AStalledServer, IsWaitedForInSlicesUpToItsSilence)
{
    EXPECT_EQ(AskStalled(Unhurried{std::chrono::milliseconds(700)}), engine::Lost);
    EXPECT_GT(m_seconds, 0.6);
    EXPECT_LT(m_seconds, 1.5);
    EXPECT_GE(m_turns, 8);
    EXPECT_LT(m_longest, 0.25) << "a slice, and what a loaded machine adds";
    EXPECT_EQ(m_inTurn, engine::Busy) << "nobody comes back to it meanwhile";
}

TEST_F(AStalledServer, IsNotWaitedForTwice)
{
    EXPECT_EQ(AskStalled(WhenHeld::Refuse), engine::Lost);
    EXPECT_LT(m_seconds, 1.5) << "the second try is within the same second";
}

TEST_F(AStalledServer, IsGivenUpAtOnce)
{
    EXPECT_EQ(AskStalled(Unhurried{}, [&] { return m_turns < 3; }), engine::Interrupted);
    EXPECT_LT(m_seconds, 0.5);
}

TEST_F(AStalledServer, IsAskedNothingMoreWhileItIsWaitedFor)
{
    const ServerCommand question{kQuestion, {}, true};
    ServerLine line(m_through, LinePatience(std::nullopt, std::chrono::milliseconds(300)));
    line.Send({question});
    const std::function<void()> asks[] = {
        [&] { line.Send({question}); },    [&] { line.SendAhead({1, question}); }, [&] { static_cast<void>(line.TakeAhead(1)); },
        [&] { line.BeginRows(question); }, [&] { line.RunScript(kQuestion); },     [&] { line.BeginCopy("COPY TimeRecord FROM STDIN"); }};
    m_proxy.Stall();
    std::vector<std::int32_t> inTurn;
    const WaitingAs waiting([&] {
        if (inTurn.empty()) {
            std::transform(std::begin(asks), std::end(asks), std::back_inserter(inTurn), [](const auto& ask) { return FailureOf(ask); });
        }
        return true;
    });
    EXPECT_EQ(FailureOf(asks[0]), engine::Lost);
    EXPECT_EQ(inTurn, std::vector<std::int32_t>(std::size(asks), engine::Busy));
}

// Whatever it says that was not asked for ends the line, and so does an answer without an end.
TEST(ServerFaults, AServerThatIsNoneIsLeft)
{
    const auto message = ScriptedServer::Message;
    const std::string two = std::string(1, '\0') + '\1';
    const std::string begun = message('1', "") + message('2', "");
    const std::string columns = message('T', two + "a" + std::string(7, '\0') + ScriptedServer::Number(25) + "\xFF\xFF" +
                                                 std::string(6, '\xFF').replace(4, 2, 2, '\0'));
    const auto row = [&](const std::string& text) {
        return message('D', two + ScriptedServer::Number(static_cast<std::uint32_t>(text.size())) + text);
    };
    const std::string done = message('C', std::string("SELECT 1") + '\0');
    const std::string noColumns = std::string(3, '\0');
    struct Case
    {
        const char* name;
        std::string first;
        std::string endless;
        std::int32_t number;
    };
    for (const Case& c : {
             Case{"gives", begun + message('H', noColumns), "", engine::Lost},
             Case{"takes", begun + message('G', noColumns), "", engine::Lost},
             Case{"gives and takes", begun + message('W', noColumns), "", engine::Lost},
             Case{"is another's",
                  fmt::format("{0}{1}{2}{3}{0}{1}{4}{3}{5}", begun, columns, row("other"), done, row("2"), message('Z', "I")), "",
                  engine::CannotOpen},
             Case{"never ends", begun + columns, row(std::string(60'000, 'x')), engine::NoMemory},
         }) {
        const ScriptedServer server(c.first, c.endless);
        std::int32_t number = 0;
        EXPECT_LT(SecondsOf([&] { number = FailureOf([&] { PostgresEngine(server.Address(), Unhurried{}); }); }), 30) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
    }
}

TEST(ServerFaults, NothingOfAnAddressIsToldButHostAndDatabase)
{
    struct Case
    {
        const char* address;
        const char* said;
    };
    for (const Case& c : {
             Case{"postgresql://ann@books.invalid/ptk?sslmode=verify-full", "ptk on books.invalid"},
             Case{"postgresql:///ptk?host=/nowhere&user=secret", "ptk on /nowhere"},
             Case{"postgresql:///ptk?host=/nowhere&sslmode=secret", "ptk on /nowhere"},
             Case{"postgresql:///ptk?host=/nowhere&passfile=secret", "ptk on /nowhere"},
             Case{"postgresql://", "the database on this computer"},
             Case{"postgresql://ann:secret@books.invalid/ptk", "a server"},
             Case{"postgresql://ann@books.invalid/ptk?password=secret", "a server"},
             Case{"postgresql://ann@books.invalid/ptk?sslpassword=secret", "a server"},
             Case{"postgresql://ann:secret%zz@books.invalid/ptk", "a server"},
             Case{"postgresql://ann:x/secret@books.invalid/ptk", "a server"},
             Case{"postgresql://ann:x@secret@books.invalid/ptk", "a server"},
             Case{"postgresql://ann:x?secret@books.invalid/ptk", "a server"},
         }) {
        EXPECT_EQ(SaidServer(c.address), c.said);
        if (std::string(c.address).find("secret") != std::string::npos) {
            const auto database = Open(c.address);
            EXPECT_FALSE(database->OpenDB()) << c.address;
            EXPECT_EQ(database->LastFailure().Number(), engine::CannotOpen) << c.address;
            EXPECT_EQ(database->LastFailure().Description().find("secret"), std::string::npos) << database->LastFailure().Description();
        }
    }
}

TEST(ServerFaults, APasswordLeavesTheComputerEncryptedUnlessTheAddressSaysOtherwise)
{
    for (const auto& [address, implied] : {
             std::pair{"postgresql://books.invalid/ptk", "require"},
             {"postgresql://192.0.2.1/ptk", "require"},
             {"postgresql://localhost/ptk?hostaddr=192.0.2.1", "require"},
             {"postgresql://127.evil.invalid/ptk", "require"},
             {"postgresql://books.invalid/ptk?sslmode=disable", ""},
             {"postgresql://books.invalid/ptk?sslmode=verify-full", ""},
             {"postgresql://localhost/ptk", ""},
             {"postgresql://127.0.0.1/ptk", ""},
             {"postgresql://[::1]/ptk", ""},
             {"postgresql:///ptk?host=/run/postgresql", ""},
         }) {
        EXPECT_EQ(ServerOptions(address).ImpliedProtection(), implied) << address;
    }
}

// While the line was away, a newer program brought the database up to date: the new line is refused each time, not only at first.
TEST(ServerFaults, ALineMadeAnewIsJudgedBeforeItIsUsed)
{
    const NewServerDatabase server;
    CuttingProxy proxy;
    PostgresEngine opened(fmt::format("{}&host={}", server.Address(), proxy.Folder()));
    const auto count = [&] { opened.Prepare("SELECT COUNT(*) FROM TimeRecord")->ReadRows(); };
    count();
    opened.Close();
    server.Run("UPDATE _Structure SET version = 4");
    proxy.CutAfter(0);
    for (int tried = 0; tried < 2; ++tried) {
        EXPECT_EQ(FailureOf([&] {
                      opened.Reopen();
                      count();
                  }),
                  engine::NoDatabase)
            << tried;
    }
}

// At random moments of several people's saves the server dies and comes back. What it forgets then, numbers of transactions included, it
// gives to the next who comes.
TEST(ServerFaults, AServerThatIsKilledLosesNothing)
{
    const OwnServer own;
    const NewServerDatabase server;
    std::jthread killer([&](const std::stop_token& stop) {
        std::mt19937 random(7);
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 300));
            EXPECT_TRUE(own.Do("kill"));
            EXPECT_TRUE(own.Do("restart"));
        }
    });
    std::atomic<int> stored = 0;
    const auto work = [&](const char* who) {
        const auto database = Open(server.Address());
        database->StoredBy({who, "ptk-admin"});
        for (int i = 0; i < 150; ++i) {
            const bool done = database->ExecuteAction(kAdd);
            stored += done ? 1 : 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(done ? 1 : 50));
        }
    };
    {
        std::array people{std::jthread(work, "Ann"), std::jthread(work, "Ben"), std::jthread(work, "Cem"), std::jthread(work, "Dan")};
    }
    killer.request_stop();
    killer.join();
    EXPECT_GT(stored, 30) << "in between, also where the machine has other things to do";
    EXPECT_EQ(RecordsAndEntries(*Open(server.Address())), fmt::format("\"{0} {0}\"", stored.load()));
}

} // namespace

} // namespace ptk
