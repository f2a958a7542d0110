/*
 * A smart pointer over AddRef and Release. Constructors from raw pointers and copies add a
 * reference, while moves, Attach and Detach pass one on without touching the count. Assignments
 * build a temporary and swap, so the old reference is released when the temporary ends.
 */
#pragma once

#include "Platform/Graphics/Com.h"

#include <cstddef>
#include <utility>

namespace Microsoft::WRL
{
	// Holds one reference to an interface: copies add a reference, destruction and replacement
	// release it.
	template <typename T>
	class ComPtr
	{
	public:
		using InterfaceType = T;

		ComPtr() = default;

		ComPtr(std::nullptr_t)
		{
		}

		// Adds a reference of its own. An object fresh from new already has one, so it goes
		// through Attach instead, or it would never be deleted.
		ComPtr(T* aPointer)
			: myPointer(aPointer)
		{
			AddReference();
		}

		ComPtr(const ComPtr& anOther)
			: myPointer(anOther.myPointer)
		{
			AddReference();
		}

		// Accepts a pointer to a derived interface. It reads through Get because ComPtr of another
		// type is a separate class with private members.
		template <typename U>
			requires std::is_convertible_v<U*, T*>
		ComPtr(const ComPtr<U>& anOther)
			: myPointer(anOther.Get())
		{
			AddReference();
		}

		ComPtr(ComPtr&& anOther) noexcept
			: myPointer(std::exchange(anOther.myPointer, nullptr))
		{
		}

		~ComPtr()
		{
			Reset();
		}

		ComPtr& operator=(const ComPtr& anOther)
		{
			// The new reference is taken before the old one is released, so assigning a pointer to
			// itself cannot delete the object in between.
			ComPtr(anOther).Swap(*this);
			return *this;
		}

		ComPtr& operator=(ComPtr&& anOther) noexcept
		{
			ComPtr(std::move(anOther)).Swap(*this);
			return *this;
		}

		ComPtr& operator=(T* aPointer)
		{
			ComPtr(aPointer).Swap(*this);
			return *this;
		}

		ComPtr& operator=(std::nullptr_t)
		{
			Reset();
			return *this;
		}

		T* Get() const
		{
			return myPointer;
		}

		T* operator->() const
		{
			return myPointer;
		}

		explicit operator bool() const
		{
			return myPointer != nullptr;
		}

		T* const* GetAddressOf() const
		{
			return &myPointer;
		}

		// Releases nothing: a pointer written here over a held one leaks its reference.
		// ReleaseAndGetAddressOf empties the holder first.
		T** GetAddressOf()
		{
			return &myPointer;
		}

		T** ReleaseAndGetAddressOf()
		{
			Reset();
			return &myPointer;
		}

		// Takes over a reference the caller already owns.
		void Attach(T* aPointer)
		{
			Reset();
			myPointer = aPointer;
		}

		// Hands the reference to the caller.
		T* Detach()
		{
			return std::exchange(myPointer, nullptr);
		}

		// Emptied before Release, so code run by the object's destructor already finds this
		// pointer null. Returns the remaining count, or 0 when it was empty.
		ULONG Reset()
		{
			T* pointer = std::exchange(myPointer, nullptr);
			return pointer != nullptr ? pointer->Release() : 0;
		}

		void Swap(ComPtr& anOther) noexcept
		{
			std::swap(myPointer, anOther.myPointer);
		}

		template <typename U>
		HRESULT As(ComPtr<U>* aTarget) const
		{
			if (myPointer == nullptr)
			{
				aTarget->Reset();
				return E_POINTER;
			}
			// QueryInterface adds the reference that aTarget then owns, so no further AddRef
			// follows.
			return myPointer->QueryInterface(__uuidof(U), reinterpret_cast<void**>(aTarget->ReleaseAndGetAddressOf()));
		}

		friend bool operator==(const ComPtr& aLeft, const ComPtr& aRight)
		{
			return aLeft.myPointer == aRight.myPointer;
		}

		friend bool operator==(const ComPtr& aLeft, std::nullptr_t)
		{
			return aLeft.myPointer == nullptr;
		}

	private:
		void AddReference()
		{
			if (myPointer != nullptr)
			{
				myPointer->AddRef();
			}
		}

		T* myPointer = nullptr;
	};
}
