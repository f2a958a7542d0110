/*
 * Turns a record tree into the bytes of a binary FBX file, appending everything to one buffer.
 * Sizes and end offsets are not known until a record's contents are written, so headers go out
 * with zeros that are filled in afterwards. The version given to the constructor selects the
 * header width, whatever version the document itself carries. The position of each array is noted
 * on the way, which lets a test find and overwrite its fields.
 */
#pragma once

#include "Platform/Fbx/FbxRecord.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Writes a record tree as binary FBX, so tests can make files with either header width,
// compressed or raw arrays, and then damage them.
class FbxBinaryWriter
{
public:
	FbxBinaryWriter(std::uint32_t aVersion, bool aCompressArrays) : myVersion(aVersion), myCompress(aCompressArrays) {}

	std::vector<std::uint8_t> Write(const Platform::FbxDocument& aDocument)
	{
		const char magic[] = "Kaydara FBX Binary  ";
		// 20 characters and the terminating zero. With the two bytes that follow, the version
		// lands at byte 23 and the first record at byte 27.
		myBytes.assign(magic, magic + 21);
		Put<std::uint8_t>(0x1a);
		Put<std::uint8_t>(0);
		Put<std::uint32_t>(myVersion);
		for (const Platform::FbxRecord& record : aDocument.root.children)
		{
			WriteRecord(record);
		}
		// An empty record ends the top-level list, as it ends each list of children.
		WriteNullRecord();
		return myBytes;
	}

	// Offsets of the arrays written last, for tests that damage them.
	const std::vector<std::size_t>& GetArrayOffsets() const { return myArrayOffsets; }

private:
	template<typename T>
	void Put(T aValue)
	{
		// Copies the value in the host's byte order. The format is little-endian, so this relies
		// on a little-endian host.
		unsigned char bytes[sizeof(T)];
		std::memcpy(bytes, &aValue, sizeof(T));
		myBytes.insert(myBytes.end(), bytes, bytes + sizeof(T));
	}

	template<typename T>
	void PutAt(std::size_t anOffset, T aValue)
	{
		// Overwrites bytes that are already there and never grows the buffer, so the whole value
		// must lie inside it.
		std::memcpy(myBytes.data() + anOffset, &aValue, sizeof(T));
	}

	// From version 7500 on, the three header fields are 64 bits wide instead of 32.
	bool Wide() const { return myVersion >= 7500; }
	std::size_t HeaderFieldSize() const { return Wide() ? 8 : 4; }

	void PutHeaderField(std::uint64_t aValue)
	{
		if (Wide())
		{
			Put<std::uint64_t>(aValue);
		}
		else
		{
			Put<std::uint32_t>(static_cast<std::uint32_t>(aValue));
		}
	}

	void PutHeaderFieldAt(std::size_t anOffset, std::uint64_t aValue)
	{
		if (Wide())
		{
			PutAt<std::uint64_t>(anOffset, aValue);
		}
		else
		{
			PutAt<std::uint32_t>(anOffset, static_cast<std::uint32_t>(aValue));
		}
	}

	// Three zero fields and a zero name length: 13 bytes with narrow headers, 25 with wide ones.
	void WriteNullRecord() { myBytes.insert(myBytes.end(), HeaderFieldSize() * 3 + 1, 0); }

	void WriteRecord(const Platform::FbxRecord& aRecord)
	{
		// The header is end offset, value count and size of the values in bytes, then the name
		// with its length in one byte, so names can have at most 255 characters.
		const std::size_t start = myBytes.size();
		PutHeaderField(0);
		PutHeaderField(aRecord.values.size());
		PutHeaderField(0);
		Put<std::uint8_t>(static_cast<std::uint8_t>(aRecord.name.size()));
		myBytes.insert(myBytes.end(), aRecord.name.begin(), aRecord.name.end());
		const std::size_t valuesStart = myBytes.size();
		for (const Platform::FbxValue& value : aRecord.values)
		{
			WriteValue(value);
		}
		// Must come before the children are written, because the size covers the values alone.
		PutHeaderFieldAt(start + 2 * HeaderFieldSize(), myBytes.size() - valuesStart);
		for (const Platform::FbxRecord& child : aRecord.children)
		{
			WriteRecord(child);
		}
		if (!aRecord.children.empty())
		{
			WriteNullRecord();
		}
		// The end offset counts from the start of the file and includes the children and their
		// closing empty record, so it is filled in last.
		PutHeaderFieldAt(start, myBytes.size());
	}

	void WriteValue(const Platform::FbxValue& aValue)
	{
		// Integers and numbers are written in their 64-bit forms only, since that is how the tree
		// stores them.
		const auto& storage = aValue.GetStorage();
		if (const auto* integer = std::get_if<std::int64_t>(&storage))
		{
			Put<char>('L');
			Put<std::int64_t>(*integer);
		}
		else if (const auto* number = std::get_if<double>(&storage))
		{
			Put<char>('D');
			Put<double>(*number);
		}
		else if (const auto* text = std::get_if<std::string>(&storage))
		{
			Put<char>('S');
			Put<std::uint32_t>(static_cast<std::uint32_t>(text->size()));
			myBytes.insert(myBytes.end(), text->begin(), text->end());
		}
		else if (const auto* integers = std::get_if<std::vector<std::int64_t>>(&storage))
		{
			WriteArray('l', *integers);
		}
		else
		{
			WriteArray('d', std::get<std::vector<double>>(storage));
		}
	}

	template<typename T>
	void WriteArray(char aType, const std::vector<T>& aValues)
	{
		// The offset is that of the type letter. The element count follows at +1, the encoding at
		// +5, the stored size at +9 and the data at +13.
		myArrayOffsets.push_back(myBytes.size());
		Put<char>(aType);
		Put<std::uint32_t>(static_cast<std::uint32_t>(aValues.size()));
		std::vector<std::uint8_t> raw(aValues.size() * sizeof(T));
		std::memcpy(raw.data(), aValues.data(), raw.size());
		if (myCompress)
		{
			// Goes in as the room available and comes back as the size used, to which the buffer
			// is then cut.
			uLongf size = compressBound(static_cast<uLong>(raw.size()));
			std::vector<std::uint8_t> packed(size);
			compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
			packed.resize(size);
			raw = std::move(packed);
		}
		Put<std::uint32_t>(myCompress ? 1 : 0);
		Put<std::uint32_t>(static_cast<std::uint32_t>(raw.size()));
		myBytes.insert(myBytes.end(), raw.begin(), raw.end());
	}

	std::uint32_t myVersion;
	bool myCompress;
	std::vector<std::uint8_t> myBytes;
	std::vector<std::size_t> myArrayOffsets;
};
