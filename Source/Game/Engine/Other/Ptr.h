#pragma once

#include "Platform/System/Assert.h"

#include <memory>

// A non-owning handle to an object owned by a std::shared_ptr. It never keeps its target alive
// and stops the program when dereferenced after the target died. The raw pointer is cached so
// that a dereference is one check and one load, without locking the weak reference.
template <typename T>
class Ptr
{
public:
	Ptr() = default;

	Ptr(const std::shared_ptr<T>& aShared)
		: myWeakPointer(aShared)
		, myRawPointer(aShared.get())
	{
	}

	// An expired weak pointer gives an empty handle, not an expired one.
	Ptr(const std::weak_ptr<T>& aWeak)
		: Ptr(aWeak.lock())
	{
	}

	Ptr(const Ptr&) = default;
	Ptr& operator=(const Ptr&) = default;

	T* operator->()
	{
		CU_ASSERT(!myWeakPointer.expired());
		return myRawPointer;
	}

	const T* operator->() const
	{
		CU_ASSERT(!myWeakPointer.expired());
		return myRawPointer;
	}

	// For identity tests only: the address may belong to a dead object.
	T* Raw() const
	{
		return myRawPointer;
	}

	bool Expired() const
	{
		return myWeakPointer.expired();
	}

	// Handles are the same when they were made for the same address, whether or not it still lives,
	// so a callback can tell which of its handles a dying object was.
	template <typename U>
	bool operator==(const Ptr<U>& anOther) const
	{
		return myRawPointer == anOther.Raw();
	}

	// The same target seen as a derived or base type; an expired handle gives an empty one.
	template <typename U>
	Ptr<U> StaticCast() const
	{
		return Ptr<U>(std::static_pointer_cast<U>(myWeakPointer.lock()));
	}

private:
	std::weak_ptr<T> myWeakPointer;
	T* myRawPointer = nullptr;
};
