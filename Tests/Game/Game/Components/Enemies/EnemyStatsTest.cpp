/*
 * Checks how enemy tuning gets from a JSON document into the statistics, and which documents the
 * schema lets through. The loading test writes two documents of its own into a temporary folder
 * and loads both into one component. The schema test takes the shipped text, changes one place per
 * case and compares the whole message, so a reworded rule or a retuned flying enemy has to be
 * followed here.
 */
#include "../../../Engine/GO System/ObjectModelFixture.h"

#include "Game/Engine/Other/DocumentSchema.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Game/Components/Enemies/EnemyStats.h"
#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include <array>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
	std::string Shipped(const std::string& aFile)
	{
		std::ifstream file(std::string(TARNWICK_DATA_DIR) + "/" + aFile, std::ios::binary);
		// A file that cannot be opened gives an empty text, in which ShippedWith then finds
		// nothing to replace.
		return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
	}

	// The shipped document with its first occurrence of a part replaced.
	std::string ShippedWith(const std::string& aFile, const std::string& aPart, const std::string& aReplacement)
	{
		std::string text = Shipped(aFile);
		const std::size_t found = text.find(aPart);
		// EXPECT, as the ASSERT macros need a function that returns void. A missing part leaves
		// the text unchanged, since replace would throw on npos.
		EXPECT_NE(found, std::string::npos) << aFile << " holds no " << aPart;
		return found == std::string::npos ? text : text.replace(found, aPart.size(), aReplacement);
	}

	std::string Verdict(const DocumentSchema& aSchema, const std::string& aText)
	{
		try
		{
			// This path is the name that the messages begin with; the grounded text is checked
			// under it too.
			aSchema.Check(*JsonParser::ParseText("the text", aText), "Json/Data/EnemyFlying.json");
		}
		catch (const JsonParser::DocumentError& anError)
		{
			return anError.what();
		}
		return "accepted";
	}
}

class EnemyStatsTest : public ObjectModelTest
{
protected:
	// Members are built from the top down and destroyed in reverse: the folder must exist before
	// its path is taken, and it outlives the working directory set to it.
	TemporaryFolder myFolder;
	ScopedWorkingDirectory myWorkingDirectory{ myFolder.GetPath() };
	JsonParser myParser;
};

// Health fills both health keys as int, every other key lands under its own key as float; a second
// load overwrites them all.
TEST_F(EnemyStatsTest, LoadStoresEachKeyUnderItsStatistic)
{
	// The values differ from key to key, so a mix-up between two statistics shows.
	myFolder.Write("Json/Data/Odd.json", R"({ "Health": 250, "MovementSpeed": 1, "AggroRange": 2, "AttackRange": 3,
		"AttackCooldown": 4, "AttackDelay": 5.5, "AttackAreaDistance": 6, "AttackAreaRadius": 7, "RotationSpeed": 8 })");
	myFolder.Write("Json/Data/Other.json", R"({ "Health": 90, "MovementSpeed": 10, "AggroRange": 20, "AttackRange": 30,
		"AttackCooldown": 40, "AttackDelay": 50, "AttackAreaDistance": 60, "AttackAreaRadius": 70, "RotationSpeed": 80 })");
	// One component serves both cases: a key that the second load left alone would still read,
	// say, 1 instead of 10.
	Ptr<EnemyStats> stats = Create("Enemy")->AddComponent<EnemyStats>();
	// The order must match the floats of the cases, which are paired with it by index.
	const EnemyStat::Id floatKeys[] = { EnemyStat::MovementSpeed, EnemyStat::AggroRange, EnemyStat::AttackRange,
		EnemyStat::AttackCooldown, EnemyStat::AttackDelay, EnemyStat::AttackAreaDistance, EnemyStat::AttackAreaRadius,
		EnemyStat::RotationSpeed };
	struct Case
	{
		const char* document;
		int health;
		std::array<float, 8> floats;
	};
	const Case cases[] = {
		{ "Json/Data/Odd", 250, { 1.0f, 2.0f, 3.0f, 4.0f, 5.5f, 6.0f, 7.0f, 8.0f } },
		{ "Json/Data/Other", 90, { 10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f, 70.0f, 80.0f } },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.document);
		stats->Load(testCase.document);
		EnemyStats::Statistics& statistics = stats->GetBlackboard();
		EXPECT_EQ(statistics.Get<int>(EnemyStat::Health), testCase.health);
		// Neither document holds a maximum; it is filled from Health.
		EXPECT_EQ(statistics.Get<int>(EnemyStat::MaxHealth), testCase.health);
		for (std::size_t index = 0; index < testCase.floats.size(); ++index)
		{
			EXPECT_EQ(statistics.Get<float>(floatKeys[index]), testCase.floats[index]) << "key " << floatKeys[index];
		}
	}
}

// The shipped tunings pass; each kind of damage is refused with the key and the rule, so the start
// stops on it instead of an enemy asserting or misbehaving mid-game.
TEST(EnemyStatsDocument, RefusesDamagedTuningNamingTheKey)
{
	const ScopedWorkingDirectory data(TARNWICK_DATA_DIR);
	const JsonParser parser;
	const DocumentSchema schema("EnemyStats");
	// The unchanged texts have to pass, or a refusal below could come from the shipped data
	// instead of the damage.
	EXPECT_EQ(Verdict(schema, Shipped("Json/Data/EnemyFlying.json")), "accepted");
	EXPECT_EQ(Verdict(schema, Shipped("Json/Data/EnemyGrounded.json")), "accepted");

	const std::string file = "Json/Data/EnemyFlying.json";
	// This text and the next stop before the value, and each case appends it as the message prints
	// it: 1e39 comes back as 1e+39, and a string keeps its quotes.
	const std::string amount = "must be a number from 0 to 3.4028235e+38, either 0 or no nearer to 0 than 1.1754944e-38, but is ";
	const std::string health = "\"/Health\" must be a whole number from 1 to 2147483647 (the start and maximum health; each enemy "
							   "level adds 100), but is ";
	// The part has to match the shipped flying document to the letter; the verdict leaves out the
	// file name.
	struct Case
	{
		const char* part;
		const char* replacement;
		std::string verdict;
	};
	// A renamed key counts as absent, and the removed Health takes its comma along so that the
	// text still parses. Some numbers probe the limits: 2147483648 is the largest int plus 1, 1e39
	// exceeds the largest float, and 1e-40 lies below the smallest normal one.
	const Case cases[] = {
		{ "\"RotationSpeed\": 270", "\"Rotation\": 270", "\"/RotationSpeed\" must be present" },
		{ "\"Health\": 200,", "", "\"/Health\" must be present" },
		{ "\"Health\": 200", "\"Health\": 0", health + "0" },
		{ "\"Health\": 200", "\"Health\": 200.5", health + "200.5" },
		{ "\"Health\": 200", "\"Health\": 2147483648", health + "2147483648" },
		{ "\"Health\": 200", "\"Health\": \"200\"", health + "\"200\"" },
		{ "\"MovementSpeed\": 350", "\"MovementSpeed\": \"fast\"", "\"/MovementSpeed\" " + amount + "\"fast\"" },
		{ "\"MovementSpeed\": 350", "\"MovementSpeed\": -1", "\"/MovementSpeed\" " + amount + "-1" },
		{ "\"AggroRange\": 1500", "\"AggroRange\": -0.5", "\"/AggroRange\" " + amount + "-0.5" },
		{ "\"AttackRange\": 200", "\"AttackRange\": 1e39", "\"/AttackRange\" " + amount + "1e+39" },
		{ "\"AttackDelay\": 0.6", "\"AttackDelay\": -0.6", "\"/AttackDelay\" " + amount + "-0.6" },
		{ "\"AttackAreaRadius\": 90", "\"AttackAreaRadius\": -90", "\"/AttackAreaRadius\" " + amount + "-90" },
		{ "\"AttackAreaRadius\": 90", "\"AttackAreaRadius\": 1e-40", "\"/AttackAreaRadius\" " + amount + "1e-40" },
		{ "\"RotationSpeed\": 270", "\"RotationSpeed\": null", "\"/RotationSpeed\" " + amount + "null" },
		{ "\"AttackCooldown\": 1.0", "\"AttackCooldown\": true",
			"\"/AttackCooldown\" must be a number from -3.4028235e+38 to 3.4028235e+38, either 0 or no nearer to 0 than "
			"1.1754944e-38, but is true" },
		// Neither the unread cooldown nor the strike's distance ahead is an amount: either may be negative.
		{ "\"AttackCooldown\": 1.0", "\"AttackCooldown\": -1.0", "accepted" },
		{ "\"AttackAreaDistance\": 100", "\"AttackAreaDistance\": -100", "accepted" },
		{ "\"RotationSpeed\": 270", "\"RotationSpeed\": 0", "accepted" },
	};
	for (const Case& testCase : cases)
	{
		const std::string verdict = Verdict(schema, ShippedWith(file, testCase.part, testCase.replacement));
		// A refusal gains the file name in front, as in Json/Data/EnemyFlying.json: "/Health" must
		// be present.
		EXPECT_EQ(verdict, testCase.verdict == "accepted" ? testCase.verdict : file + ": " + testCase.verdict) << testCase.replacement;
	}
}
