/*
 * Checks how events number their listeners, call them and let them go. Small recording types act
 * as receivers: a test subscribes lambdas, function objects or member functions, raises the event,
 * then compares what was recorded with the expected order and values. Ids come from the shared
 * NextListenerId, so tests that check exact ids read it first and count from there. The handle
 * tests also destroy the owner and expect the next raise to assert.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "Game/Engine/Other/Event.h"

#include <string>
#include <vector>

namespace
{
	class Counter
	{
	public:
		void Tick()
		{
			++myTicks;
		}

		void Add(float aValue)
		{
			myTotal += aValue;
		}

		int myTicks = 0;
		float myTotal = 0.0f;
	};

	// Binds as a drop-down binds its options: an index by constant reference and a notify flag.
	class Options
	{
	public:
		void Select(const int& anIndex, const bool aNotify)
		{
			mySelections.push_back(std::to_string(anIndex) + (aNotify ? " notify" : " quiet"));
		}

		void Report() const
		{
			mySelections.push_back("report");
		}

		// Mutable so that the const Report can still record its call, which lets the tests bind a
		// const member and see that it ran.
		mutable std::vector<std::string> mySelections;
	};

	struct Appender
	{
		// Copies of an Appender share this pointer, so a copy stored in an event still writes to
		// the test's own log, which must outlive the event's last raise.
		std::vector<std::string>* myLog;
		std::string myText;

		void operator()() const
		{
			myLog->push_back(myText);
		}
	};
}

TEST(Event, IdsComeFromOneCounterAcrossAllEvents)
{
	Event<> plain;
	Event<float> slider;
	Event<bool> toggle;
	// Read after the events are built and before the first subscription, because earlier tests in
	// the same process may have moved the counter.
	const std::uint32_t first = NextListenerId;

	EXPECT_EQ(plain.Add([] {}), first);
	EXPECT_EQ(slider.Add([](float) {}), first + 1);
	EXPECT_EQ(toggle.SubscribeLambda([](bool) {}), first + 2);
	Counter counter;
	EXPECT_EQ(plain.Subscribe(&counter, &Counter::Tick), first + 3);
	EXPECT_EQ(NextListenerId, first + 4);
}

TEST(Event, ListenersRunInSubscriptionOrderAndUnsubscribeRemovesOnlyTheirId)
{
	std::vector<std::string> log;
	Event<> event;
	event.Raise();

	event.SubscribeLambda(Appender{ &log, "a" });
	const std::uint32_t b = event.SubscribeLambda(Appender{ &log, "b" });
	const std::uint32_t secondB = event.SubscribeLambda(Appender{ &log, "b" });
	event.SubscribeLambda(Appender{ &log, "c" });
	EXPECT_NE(b, secondB);

	event.Unsubscribe(b);
	// A repeated id and an id not yet given out both leave the list alone; the other "b" stays
	// although its callable is equal, since removal goes by id.
	event.Unsubscribe(b);
	event.Unsubscribe(NextListenerId + 100);
	event.Raise();
	EXPECT_EQ(log, (std::vector<std::string>{ "a", "b", "c" }));
}

TEST(Event, RaiseRunsOnACopyOfTheList)
{
	std::vector<std::string> log;
	Event<> event;
	std::uint32_t self = 0;
	std::uint32_t later = 0;
	// The ids are captured by reference because they are assigned after the lambda is made. In the
	// first raise "later" still runs although its id was just removed, and "added" waits. The
	// second raise finds "added" as the one listener left.
	self = event.Add([&]
		{
			log.push_back("self");
			event.Unsubscribe(self);
			event.Unsubscribe(later);
			event.Add([&] { log.push_back("added"); });
		});
	later = event.Add([&] { log.push_back("later"); });

	event.Raise();
	EXPECT_EQ(log, (std::vector<std::string>{ "self", "later" }));

	log.clear();
	event.Raise();
	EXPECT_EQ(log, (std::vector<std::string>{ "added" }));
}

TEST(Event, MemberFunctionsReceiveTheArguments)
{
	Counter counter;
	Event<float> event;
	event.Subscribe(&counter, &Counter::Add);
	event.Subscribe(&counter, &Counter::Add);

	event.Raise(1.5f);
	EXPECT_FLOAT_EQ(counter.myTotal, 3.0f);
}

TEST(Event, HandleBoundCallbackChecksItsObjectIsAlive)
{
	auto owner = std::make_shared<Counter>();
	Event<float> event;
	event.Subscribe(Ptr<Counter>(owner), &Counter::Add);

	event.Raise(2.0f);
	EXPECT_FLOAT_EQ(owner->myTotal, 2.0f);

	owner.reset();
	// The event still holds its listener after the owner is gone; the expired handle is caught
	// when the call goes through it.
	EXPECT_ASSERTION(event.Raise(2.0f), "!myWeakPointer.expired()");
}

TEST(Event, EmptyCallbackThrowsAfterTheListenersBeforeIt)
{
	int calls = 0;
	Event<> event;
	event.Add([&] { ++calls; });
	event.Add(std::function<void()>());
	event.Add([&] { ++calls; });

	// The first listener has counted before the empty one throws, and the exception leaves Raise
	// before the third, so calls stays at 1.
	EXPECT_THROW(event.Raise(), std::bad_function_call);
	EXPECT_EQ(calls, 1);
}

TEST(Event, AWholeListenerKeepsItsOwnIdAndTakesNoneFromTheCounter)
{
	std::vector<std::string> log;
	Event<> event;
	const std::uint32_t next = NextListenerId;
	// Both listeners bring the id 7, so the single Unsubscribe(7) below removes both. The first
	// raise logs a, b, c and the second just c; the lambda alone moves the counter.
	event.Add(Listener<>{ Appender{ &log, "a" }, 7 });
	event.Add(Listener<>{ Appender{ &log, "b" }, 7 });
	event.SubscribeLambda(Appender{ &log, "c" });
	EXPECT_EQ(NextListenerId, next + 1);

	event.Raise();
	event.Unsubscribe(7);
	event.Raise();
	EXPECT_EQ(log, (std::vector<std::string>{ "a", "b", "c", "c" }));
}

// Fixed values take the place of the event's own arguments; const members bind like the others.
TEST(Event, RawPointerMembersTakeFixedValuesAndMayBeConst)
{
	Options options;
	Event<> released;
	Event<float> slid;
	released.Subscribe(&options, &Options::Select, 2, true);
	// The raised 0.5 is dropped and Select gets 5 and false, which it records as "5 quiet".
	slid.Subscribe(&options, &Options::Select, 5, false);
	released.Subscribe(&options, &Options::Report);
	const Options& constOptions = options;
	slid.Subscribe(&constOptions, &Options::Report);

	released.Raise();
	slid.Raise(0.5f);
	EXPECT_EQ(options.mySelections, (std::vector<std::string>{ "2 notify", "report", "5 quiet", "report" }));
}

TEST(Event, SubscribePtrTakesTheEventThroughAPointerAndChecksTheHandleAtTheCall)
{
	auto owner = std::make_shared<Options>();
	Event<> event;
	const std::uint32_t first = NextListenerId;
	EXPECT_EQ(Event<>::SubscribePtr(&event, Ptr<Options>(owner), &Options::Report), first);
	event.Subscribe(Ptr<Options>(owner), &Options::Report);

	event.Raise();
	EXPECT_EQ(owner->mySelections, (std::vector<std::string>{ "report", "report" }));

	owner.reset();
	EXPECT_ASSERTION(event.Raise(), "!myWeakPointer.expired()");
}
