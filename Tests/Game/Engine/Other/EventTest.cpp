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

	struct Appender
	{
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
	EXPECT_ASSERTION(event.Raise(2.0f), "!myWeakPointer.expired()");
}

TEST(Event, EmptyCallbackThrowsAfterTheListenersBeforeIt)
{
	int calls = 0;
	Event<> event;
	event.Add([&] { ++calls; });
	event.Add(std::function<void()>());
	event.Add([&] { ++calls; });

	EXPECT_THROW(event.Raise(), std::bad_function_call);
	EXPECT_EQ(calls, 1);
}
