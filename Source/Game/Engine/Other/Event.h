#pragma once

#include "Game/Engine/Other/Ptr.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// One counter for the subscriptions of every event of every signature; ids are never reused.
// Plain, not atomic: events are used by one thread at a time, kept apart by the frame barrier.
extern std::uint32_t NextListenerId;

// Binds a member function's arguments in order: placeholder_template<0> is the first argument.
template <int Index>
struct placeholder_template
{
};

template <int Index>
struct std::is_placeholder<placeholder_template<Index>> : std::integral_constant<int, Index + 1>
{
};

template <typename... Args>
struct Listener
{
	std::function<void(Args...)> myCallback;
	std::uint32_t myId;
};

template <typename... Args>
class Event
{
public:
	// The only way entries are added: every subscription form builds its listener and comes here.
	void Add(const Listener<Args...>& aListener)
	{
		myListeners.push_back(aListener);
	}

	// Returns the subscription's id, with which the subscriber later removes its own entry.
	std::uint32_t Add(const std::function<void(Args...)>& aCallback)
	{
		const std::uint32_t id = NextListenerId;
		Add(Listener<Args...>{ aCallback, id });
		++NextListenerId;
		return id;
	}

	// A member function, const or not, called with the event's arguments; or, given values for all
	// of its parameters (none for a member that takes none), with those instead: a drop-down's
	// Select bound with its option's index.
	template <typename T, typename TMethod, typename... Values>
		requires std::is_member_function_pointer_v<TMethod>
	std::uint32_t Subscribe(T* anObject, const TMethod aMethod, const Values&... someValues)
	{
		if constexpr (sizeof...(Values) == 0 && std::is_invocable_v<TMethod, T*, Args...>)
		{
			return Add(Bind(anObject, aMethod, std::index_sequence_for<Args...>()));
		}
		else
		{
			static_assert(std::is_invocable_v<TMethod, T*, const Values&...>, "the member does not take these values");
			return Add([anObject, aMethod, someValues...](Args...) { (anObject->*aMethod)(someValues...); });
		}
	}

	// Calling the callback after the object died fails the handle's check.
	template <typename T, typename TMethod>
		requires std::is_member_function_pointer_v<TMethod>
	std::uint32_t Subscribe(const Ptr<T>& anObject, const TMethod aMethod)
	{
		static_assert(std::is_invocable_v<TMethod, T*, Args...>, "the member does not take the event's arguments");
		return Add([handle = anObject, aMethod](Args... someArgs) mutable
			{
				(handle.operator->()->*aMethod)(someArgs...);
			});
	}

	template <typename T, typename TMethod>
		requires std::is_member_function_pointer_v<TMethod>
	static std::uint32_t SubscribePtr(Event* anEvent, const Ptr<T> anObject, const TMethod aMethod)
	{
		return anEvent->Subscribe(anObject, aMethod);
	}

	template <typename TLambda>
	std::uint32_t SubscribeLambda(const TLambda& aLambda)
	{
		return Add(std::function<void(Args...)>(aLambda));
	}

	// Raised on a copy, so listeners may subscribe and unsubscribe while it runs: every entry
	// present when the raise began is called, entries added during it wait for the next raise.
	// An empty callback throws std::bad_function_call when reached.
	void Raise(Args... someArgs) const
	{
		const std::vector<Listener<Args...>> listeners = myListeners;
		for (const Listener<Args...>& listener : listeners)
		{
			listener.myCallback(someArgs...);
		}
	}

	void Unsubscribe(const std::uint32_t& anId)
	{
		std::erase_if(myListeners, [anId](const Listener<Args...>& aListener) { return aListener.myId == anId; });
	}

private:
	template <typename T, typename TMethod, std::size_t... Indices>
	static std::function<void(Args...)> Bind(T* anObject, const TMethod aMethod, std::index_sequence<Indices...>)
	{
		return std::bind(aMethod, anObject, placeholder_template<static_cast<int>(Indices)>()...);
	}

	std::vector<Listener<Args...>> myListeners;
};
