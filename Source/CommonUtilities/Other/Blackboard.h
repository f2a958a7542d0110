#pragma once

#include "Platform/System/Assert.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace CommonUtilities
{
	// A small typed store: values of trivially copyable types live in a fixed 64-byte buffer
	// under 4-byte enumeration (or integer) keys. A key keeps the type it was first set with.
	// A new value of size s is accepted while the bytes in use plus s stay below MAXBYTES.
	//
	// Get hands out references into the buffer, so every value must sit at an address fit for
	// its type. Word-aligned values (int, float, ...) fill the buffer from the front and
	// byte-aligned values (bool, ...) from the back; neither side ever needs padding, so the
	// bytes in use are exactly the sizes of the values stored.
	template<typename Key>
	class Blackboard
	{
		static_assert(sizeof(Key) == 4 && (std::is_enum_v<Key> || std::is_integral_v<Key>),
			"Blackboard keys are 4-byte enumerations or integers");

	public:
		static constexpr std::size_t MAXBYTES = 64;

		template<typename Value>
		void Set(const Key& aKey, const Value& aValue)
		{
			static_assert(ourIsStorable<Value>, "Blackboard values are trivially copyable and either byte-aligned or whole words");
			if (myDataTypes.contains(aKey))
			{
				CU_ASSERT(typeid(Value) == *myDataTypes[aKey] && "Blackboard: Trying to set a Value to a different type than it was created with!");
				std::memcpy(myData + myDataPointers.at(aKey), &aValue, sizeof(Value));
				return;
			}

			CU_ASSERT(myCurrentIndex + sizeof(Value) < MAXBYTES && "Error! Not enough memory in Blackboard!");
			const std::size_t offset = GetFreeOffset<Value>();
			std::memcpy(myData + offset, &aValue, sizeof(Value));
			myDataPointers[aKey] = offset;
			myDataTypes[aKey] = &typeid(Value);
			myCurrentIndex += static_cast<int>(sizeof(Value));
			if constexpr (alignof(Value) > 1)
			{
				myWordBytes += static_cast<int>(sizeof(Value));
			}
		}

		// The reference stays valid for the life of the blackboard; writing through it changes
		// the stored value.
		template<typename Value>
		Value& Get(const Key& aKey)
		{
			static_assert(ourIsStorable<Value>, "Blackboard values are trivially copyable and either byte-aligned or whole words");
			const auto type = myDataTypes.find(aKey);
			CU_ASSERT(type != myDataTypes.end() && "Key not found in opaque dictionary!");
			CU_ASSERT(typeid(Value) == *(*type).second && "Incorrect type!");
			const auto it = myDataPointers.find(aKey);
			CU_ASSERT(it != myDataPointers.end() && "Key not found in opaque dictionary!");
			// The value was copied in as bytes, which begins its life in the buffer.
			return *std::launder(reinterpret_cast<Value*>(myData + it->second));
		}

	private:
		static constexpr std::size_t WORD = alignof(std::uint32_t);

		template<typename Value>
		static constexpr bool ourIsStorable = std::is_trivially_copyable_v<Value> &&
			(alignof(Value) == 1 || (alignof(Value) <= WORD && sizeof(Value) % WORD == 0));

		template<typename Value>
		std::size_t GetFreeOffset() const
		{
			if constexpr (alignof(Value) > 1)
			{
				return static_cast<std::size_t>(myWordBytes);
			}
			else
			{
				const std::size_t byteAlignedBytes = static_cast<std::size_t>(myCurrentIndex - myWordBytes);
				return MAXBYTES - byteAlignedBytes - sizeof(Value);
			}
		}

		// Offsets into the buffer rather than addresses, so a copied blackboard reads its own.
		std::unordered_map<Key, std::size_t> myDataPointers;
		alignas(WORD) std::byte myData[MAXBYTES] = {};
		int myCurrentIndex = 0;
		std::unordered_map<Key, const std::type_info*> myDataTypes;
		int myWordBytes = 0;
	};
}
