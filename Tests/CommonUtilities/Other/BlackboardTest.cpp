/*
 * Exercises a small fixed-capacity store that keeps values of different types under keys. Set
 * either adds a value or overwrites one of the same type, and Get hands out a reference into the
 * store. The tests cover capacity, alignment, stable addresses, copying and misuse. Failed checks
 * surface as AssertionFailure exceptions identified by their expression text, so rewording a check
 * in the store means updating the strings here.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "CommonUtilities/Other/Blackboard.h"

#include <cstdint>
#include <string>
#include <vector>

using CommonUtilities::Blackboard;

namespace
{
	enum class Stat : std::int32_t
	{
		Health = 0,
		Speed = 1,
		Unlocked = 2,
		// Start of the generated keys, kept away from the named ones so that a filled store can
		// still be given a new named key.
		First = 100
	};

	Stat KeyAt(int anIndex)
	{
		// KeyAt(3) is 103, which has no enumerator; the cast is still valid because the enum has a
		// fixed underlying type.
		return static_cast<Stat>(static_cast<int>(Stat::First) + anIndex);
	}

	template<typename Value>
	bool IsAligned(const Value& aValue)
	{
		return reinterpret_cast<std::uintptr_t>(&aValue) % alignof(Value) == 0;
	}

	// One step of a fill: a bool or an int under its own key.
	struct Entry
	{
		bool myIsBool;
		int myValue;
	};

	// Stores the entries in order; returns how many were accepted before the first refusal.
	int Fill(Blackboard<Stat>& aBlackboard, const std::vector<Entry>& anEntries)
	{
		for (std::size_t index = 0; index < anEntries.size(); ++index)
		{
			const Entry& entry = anEntries[index];
			try
			{
				if (entry.myIsBool)
				{
					// Bools take the parity of the generated number, the same rule ExpectEntries
					// uses when reading back.
					aBlackboard.Set(KeyAt(static_cast<int>(index)), entry.myValue % 2 == 1);
				}
				else
				{
					aBlackboard.Set(KeyAt(static_cast<int>(index)), entry.myValue);
				}
			}
			catch (const AssertionFailure& failure)
			{
				// Running out of room is the one refusal expected during a fill; another failed
				// check would be reported here.
				EXPECT_EQ(failure.GetExpression(),
					"myCurrentIndex + sizeof(Value) < MAXBYTES && \"Error! Not enough memory in Blackboard!\"");
				return static_cast<int>(index);
			}
		}
		return static_cast<int>(anEntries.size());
	}

	void ExpectEntries(Blackboard<Stat>& aBlackboard, const std::vector<Entry>& anEntries, int aCount)
	{
		for (int index = 0; index < aCount; ++index)
		{
			const Entry& entry = anEntries[static_cast<std::size_t>(index)];
			if (entry.myIsBool)
			{
				const bool& value = aBlackboard.Get<bool>(KeyAt(index));
				EXPECT_EQ(value, entry.myValue % 2 == 1) << "entry " << index;
			}
			else
			{
				// Bound by reference so that IsAligned examines the address inside the store and
				// not that of a local copy.
				const int& value = aBlackboard.Get<int>(KeyAt(index));
				EXPECT_EQ(value, entry.myValue) << "entry " << index;
				EXPECT_TRUE(IsAligned(value)) << "entry " << index;
			}
		}
	}

	std::vector<Entry> Sequence(const std::string& aPattern, int aRepeat)
	{
		std::vector<Entry> entries;
		for (int round = 0; round < aRepeat; ++round)
		{
			for (const char kind : aPattern)
			{
				// Steps of seven give every entry its own number and alternate even and odd: 1000,
				// 1007, 1014. Neighbouring bools therefore differ, and a mixed-up slot shows.
				const int value = 1000 + static_cast<int>(entries.size()) * 7;
				entries.push_back({ kind == 'b', value });
			}
		}
		return entries;
	}
}

TEST(Blackboard, StoresEachTypeUnderItsKey)
{
	Blackboard<Stat> blackboard;
	// The one-byte bool goes in first, so packing values in insertion order would leave the int
	// and float misaligned.
	blackboard.Set(Stat::Unlocked, true);
	blackboard.Set(Stat::Health, 120);
	blackboard.Set(Stat::Speed, 4.5f);

	EXPECT_EQ(blackboard.Get<int>(Stat::Health), 120);
	EXPECT_EQ(blackboard.Get<float>(Stat::Speed), 4.5f);
	EXPECT_TRUE(blackboard.Get<bool>(Stat::Unlocked));
	EXPECT_TRUE(IsAligned(blackboard.Get<int>(Stat::Health)));
	EXPECT_TRUE(IsAligned(blackboard.Get<float>(Stat::Speed)));
}

TEST(Blackboard, GetReturnsAReferenceThatWritesIntoTheStore)
{
	Blackboard<Stat> blackboard;
	blackboard.Set(Stat::Unlocked, false);
	blackboard.Set(Stat::Health, 10);
	// Kept across the later insertions to prove that adding values does not relocate existing
	// ones.
	int& health = blackboard.Get<int>(Stat::Health);

	blackboard.Get<int>(Stat::Health) += 5;
	blackboard.Get<bool>(Stat::Unlocked) = true;
	for (int index = 0; index < 10; ++index)
	{
		blackboard.Set(KeyAt(index), index);
	}

	EXPECT_EQ(blackboard.Get<int>(Stat::Health), 15);
	EXPECT_TRUE(blackboard.Get<bool>(Stat::Unlocked));
	EXPECT_EQ(&health, &blackboard.Get<int>(Stat::Health)) << "values never move";
	health = 30;
	EXPECT_EQ(blackboard.Get<int>(Stat::Health), 30);
}

TEST(Blackboard, SettingAKeyAgainReplacesTheValueInPlace)
{
	Blackboard<Stat> blackboard;
	const std::vector<Entry> ints = Sequence("i", 15);
	// Fifteen ints use 60 bytes, and 60 + 4 is not below 64, so the store is full for another int.
	// Overwriting must therefore take no new space.
	ASSERT_EQ(Fill(blackboard, ints), 15);

	for (int round = 0; round < 100; ++round)
	{
		blackboard.Set(KeyAt(3), round);
	}
	EXPECT_EQ(blackboard.Get<int>(KeyAt(3)), 99);
	EXPECT_EQ(blackboard.Get<int>(KeyAt(2)), ints[2].myValue);
	EXPECT_EQ(blackboard.Get<int>(KeyAt(4)), ints[4].myValue);
	EXPECT_ASSERTION(blackboard.Set(Stat::Health, 1), "myCurrentIndex + sizeof(Value) < MAXBYTES");
}

TEST(Blackboard, AcceptsANewValueWhileTheBytesInUsePlusItsSizeStayBelowSixtyFour)
{
	struct Case
	{
		std::string myPattern;
		int myRepeat;
		int myAccepted;
	};
	// Only value sizes count, with no charge for padding. One bool and fourteen ints use 57 bytes;
	// 57 + 4 = 61 admits a fifteenth int, and the next would reach 65. For 'bi', twelve pairs use
	// 60 bytes, one more bool fits, and the int after it does not, giving 25.
	const Case cases[] = {
		{ "i", 16, 15 },
		{ "b" + std::string(16, 'i'), 1, 16 },
		{ "bbb" + std::string(16, 'i'), 1, 18 },
		{ "bbbb" + std::string(16, 'i'), 1, 18 },
		{ std::string(15, 'i') + "bbbb", 1, 18 },
		{ "b", 64, 63 },
		{ "bi", 13, 25 },
		{ "ibb", 11, 30 },
	};
	for (const Case& testCase : cases)
	{
		Blackboard<Stat> blackboard;
		const std::vector<Entry> entries = Sequence(testCase.myPattern, testCase.myRepeat);
		const int accepted = Fill(blackboard, entries);
		EXPECT_EQ(accepted, testCase.myAccepted) << testCase.myPattern << " x" << testCase.myRepeat;
		ExpectEntries(blackboard, entries, accepted);
		// In each case this is the key of the refused entry, so a rejected Set must not leave its
		// key registered.
		EXPECT_ASSERTION(blackboard.Get<int>(KeyAt(accepted)), "type != myDataTypes.end()");
	}
}

TEST(Blackboard, MisuseFailsTheChecksAndLeavesTheStoreAsItWas)
{
	Blackboard<Stat> blackboard;
	blackboard.Set(Stat::Health, 7);

	// An int and a float have the same size here, so only the type check can stop this overwrite.
	EXPECT_ASSERTION(blackboard.Set(Stat::Health, 7.5f),
		"typeid(Value) == *myDataTypes[aKey] && \"Blackboard: Trying to set a Value to a different type than it was created with!\"");
	EXPECT_ASSERTION(blackboard.Set(Stat::Health, true), "typeid(Value) == *myDataTypes[aKey]");
	EXPECT_ASSERTION(blackboard.Get<int>(Stat::Speed),
		"type != myDataTypes.end() && \"Key not found in opaque dictionary!\"");
	EXPECT_ASSERTION(blackboard.Get<float>(Stat::Health), "typeid(Value) == *(*type).second && \"Incorrect type!\"");
	EXPECT_ASSERTION(blackboard.Get<bool>(Stat::Health), "typeid(Value) == *(*type).second");

	EXPECT_EQ(blackboard.Get<int>(Stat::Health), 7);
	// Succeeds only if the failed Get<int> above did not register Speed as an int.
	blackboard.Set(Stat::Speed, 2.0f);
	EXPECT_EQ(blackboard.Get<float>(Stat::Speed), 2.0f);
}

TEST(Blackboard, ACopyOwnsItsValues)
{
	Blackboard<Stat> original;
	original.Set(Stat::Health, 100);
	original.Set(Stat::Unlocked, false);

	Blackboard<Stat> copy = original;
	copy.Get<int>(Stat::Health) = 50;
	copy.Get<bool>(Stat::Unlocked) = true;
	copy.Set(Stat::Speed, 1.0f);

	EXPECT_EQ(original.Get<int>(Stat::Health), 100);
	EXPECT_FALSE(original.Get<bool>(Stat::Unlocked));
	// Speed was added to the copy alone, so the original must not know the key.
	EXPECT_ASSERTION(original.Get<float>(Stat::Speed), "type != myDataTypes.end()");
	EXPECT_EQ(copy.Get<int>(Stat::Health), 50);
	EXPECT_TRUE(copy.Get<bool>(Stat::Unlocked));

	original = copy;
	EXPECT_EQ(original.Get<int>(Stat::Health), 50);
	// Assignment has to copy the bytes just as construction does; a shared buffer would change the
	// original too.
	copy.Get<int>(Stat::Health) = 1;
	EXPECT_EQ(original.Get<int>(Stat::Health), 50);
}

TEST(Blackboard, PlainIntegerKeysWorkToo)
{
	Blackboard<int> blackboard;
	// A negative key must work, so keys cannot serve directly as array offsets.
	blackboard.Set(-1, 3);
	blackboard.Set(0, 0.25f);
	EXPECT_EQ(blackboard.Get<int>(-1), 3);
	EXPECT_EQ(blackboard.Get<float>(0), 0.25f);
}
