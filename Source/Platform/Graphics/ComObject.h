#pragma once

#include "Platform/Graphics/Com.h"

#include <atomic>
#include <type_traits>

namespace Platform
{
	// Reference counting and interface lookup for an object that implements Interface. Objects
	// start with one reference, which their creator hands out; the last Release deletes them, on
	// whichever thread it happens.
	template <typename Interface>
	class ComObject : public Interface
	{
	public:
		HRESULT QueryInterface(REFIID anInterfaceId, void** anObject) override
		{
			if (anObject == nullptr)
			{
				return E_POINTER;
			}
			*anObject = Find<Interface>(anInterfaceId);
			if (*anObject == nullptr)
			{
				return E_NOINTERFACE;
			}
			AddRef();
			return S_OK;
		}

		ULONG AddRef() override
		{
			return myReferenceCount.fetch_add(1, std::memory_order_relaxed) + 1;
		}

		ULONG Release() override
		{
			const ULONG remaining = myReferenceCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
			if (remaining == 0)
			{
				delete this;
			}
			return remaining;
		}

	protected:
		ComObject() = default;
		ComObject(const ComObject&) = delete;
		ComObject& operator=(const ComObject&) = delete;

	private:
		// Every interface up the chain answers, so a texture is also a resource and a device child.
		template <typename Candidate>
		void* Find(REFIID anInterfaceId)
		{
			if (anInterfaceId == Candidate::InterfaceId)
			{
				return static_cast<Candidate*>(this);
			}
			if constexpr (std::is_void_v<typename Candidate::BaseInterface>)
			{
				return nullptr;
			}
			else
			{
				return Find<typename Candidate::BaseInterface>(anInterfaceId);
			}
		}

		std::atomic<ULONG> myReferenceCount = 1;
	};
}
