/*
 * Parses binary FBX into the same record tree as the ASCII reader. BinaryCursor hands out
 * bounds-checked bytes, and BinaryParser uses it to read records recursively, each with its
 * header, name, values and children. End offsets count from the start of the file and must nest
 * inside their parent's. Failed checks throw FbxReadFailure, which ReadFbxBinary turns into a
 * message with the byte position.
 */
#include "Platform/Fbx/FbxBinaryReader.h"

#include "Platform/Fbx/FbxLimits.h"
#include "Platform/Fbx/FbxVersion.h"
#include "Platform/Fbx/FbxReadFailure.h"

#include <zlib.h>

#include <bit>
#include <cstring>
#include <string_view>

namespace Platform
{
	namespace
	{
		// The length is given because the text ends in a NUL that belongs to the signature and
		// would otherwise be cut off.
		constexpr std::string_view Magic{ "Kaydara FBX Binary  \0", 21 };
		// The 21 signature bytes, 2 bytes that are skipped and a 4-byte version.
		constexpr std::size_t HeaderSize = 27;
		static_assert(std::endian::native == std::endian::little, "FBX data is little-endian and copied as it stands");

		class BinaryCursor
		{
		public:
			BinaryCursor(std::span<const std::uint8_t> aData, bool aWideHeaders) : myData(aData), myWideHeaders(aWideHeaders) {}

			std::size_t GetOffset() const { return myOffset; }
			std::size_t GetSize() const { return myData.size(); }
			bool HasWideHeaders() const { return myWideHeaders; }

			void Seek(std::size_t anOffset)
			{
				Require(anOffset <= myData.size(), "a record ends past the end of the file");
				myOffset = anOffset;
			}

			std::span<const std::uint8_t> Take(std::size_t aCount)
			{
				// Compared with the bytes left rather than by adding to the offset, so a huge
				// count cannot wrap around. This relies on the offset staying within the data,
				// which Seek also keeps.
				Require(aCount <= myData.size() - myOffset, "the file ends inside a record");
				const std::span<const std::uint8_t> bytes = myData.subspan(myOffset, aCount);
				myOffset += aCount;
				return bytes;
			}

			template<typename T>
			T Read()
			{
				const std::span<const std::uint8_t> bytes = Take(sizeof(T));
				T value;
				// Values lie at arbitrary offsets in the file, so they are copied out instead of
				// read through a cast pointer.
				std::memcpy(&value, bytes.data(), sizeof(T));
				return value;
			}

			std::uint64_t ReadHeaderField() { return myWideHeaders ? Read<std::uint64_t>() : Read<std::uint32_t>(); }

			static void Require(bool aCondition, const char* aMessage)
			{
				if (!aCondition)
				{
					throw FbxReadFailure{ aMessage };
				}
			}

		private:
			std::span<const std::uint8_t> myData;
			// Starts behind the file header, so the data must be at least HeaderSize long;
			// ReadFbxBinary checks that before making a cursor.
			std::size_t myOffset = HeaderSize;
			bool myWideHeaders;
		};

		class BinaryParser
		{
		public:
			explicit BinaryParser(BinaryCursor& aCursor) : myCursor(aCursor) {}

			// Reads records until the null record or anEnd. The file's own list must end with the
			// null record, so that a file cut between two records is not taken for a whole one.
			void ReadRecordList(std::vector<FbxRecord>& aRecords, std::size_t anEnd, int aDepth)
			{
				BinaryCursor::Require(aDepth <= MaximumFbxRecordNesting, "records are nested too deeply");
				// A nested list may also end simply by reaching its parent's end; a record without
				// children starts there and the loop does not run.
				while (myCursor.GetOffset() < anEnd)
				{
					FbxRecord record;
					if (!ReadRecord(record, aDepth, anEnd))
					{
						return;
					}
					aRecords.push_back(std::move(record));
				}
				BinaryCursor::Require(aDepth > 0, "the file ends before its closing record");
			}

		private:
			bool ReadRecord(FbxRecord& aRecord, int aDepth, std::size_t aParentEnd)
			{
				const std::size_t start = myCursor.GetOffset();
				const std::uint64_t endOffset = myCursor.ReadHeaderField();
				const std::uint64_t valueCount = myCursor.ReadHeaderField();
				const std::uint64_t valueBytes = myCursor.ReadHeaderField();
				const std::uint8_t nameLength = myCursor.Read<std::uint8_t>();
				// A null record is all zeros: three header fields and a name length, 13 bytes with
				// narrow headers or 25 with wide ones.
				if (endOffset == 0)
				{
					BinaryCursor::Require(valueCount == 0 && valueBytes == 0 && nameLength == 0, "a null record is not empty");
					return false;
				}
				// Comes before the arithmetic below. Since the parent's end lies within the data,
				// the end offset also fits std::size_t from here on.
				BinaryCursor::Require(endOffset > start && endOffset <= aParentEnd, "a record's end offset lies outside its parent");
				const std::span<const std::uint8_t> name = myCursor.Take(nameLength);
				aRecord.name.assign(name.begin(), name.end());
				const std::size_t valuesStart = myCursor.GetOffset();
				// Must precede the next check, whose subtraction would wrap if the name ran past
				// the record's end.
				BinaryCursor::Require(endOffset >= valuesStart, "a record ends inside its own header");
				BinaryCursor::Require(valueBytes <= endOffset - valuesStart, "a record's values run past its end");
				// Each value takes at least its type byte, so this keeps the reserve below from
				// asking for more entries than the file could hold.
				BinaryCursor::Require(valueCount <= valueBytes, "a record names more values than it has bytes");
				aRecord.values.reserve(static_cast<std::size_t>(valueCount));
				for (std::uint64_t i = 0; i < valueCount; ++i)
				{
					aRecord.values.push_back(ReadValue());
				}
				// Children begin right after the values, so any gap or overrun would make the next
				// header be read from the wrong place.
				BinaryCursor::Require(myCursor.GetOffset() == valuesStart + valueBytes, "a record's values do not fill their stated length");
				ReadRecordList(aRecord.children, static_cast<std::size_t>(endOffset), aDepth + 1);
				// A null record may close the child list before the stated end; the next sibling
				// starts at the stated end.
				myCursor.Seek(static_cast<std::size_t>(endOffset));
				return true;
			}

			// Widens the stored types to 64-bit integers, doubles or strings, so users of the tree
			// need not care which size the file chose.
			FbxValue ReadValue()
			{
				const char type = static_cast<char>(myCursor.Read<std::uint8_t>());
				switch (type)
				{
				case 'C':
					return FbxValue(std::int64_t{ myCursor.Read<std::uint8_t>() });
				case 'Y':
					return FbxValue(std::int64_t{ myCursor.Read<std::int16_t>() });
				case 'I':
					return FbxValue(std::int64_t{ myCursor.Read<std::int32_t>() });
				case 'L':
					return FbxValue(myCursor.Read<std::int64_t>());
				case 'F':
					return FbxValue(double{ myCursor.Read<float>() });
				case 'D':
					return FbxValue(myCursor.Read<double>());
				case 'S':
				case 'R':
				{
					// The length comes first, so raw data with embedded NULs is kept whole.
					const std::span<const std::uint8_t> bytes = myCursor.Take(myCursor.Read<std::uint32_t>());
					return FbxValue(std::string(bytes.begin(), bytes.end()));
				}
				case 'b':
				case 'c':
					return FbxValue(ReadArray<std::uint8_t, std::int64_t>());
				case 'i':
					return FbxValue(ReadArray<std::int32_t, std::int64_t>());
				case 'l':
					return FbxValue(ReadArray<std::int64_t, std::int64_t>());
				case 'f':
					return FbxValue(ReadArray<float, double>());
				case 'd':
					return FbxValue(ReadArray<double, double>());
				default:
					// The size of an unknown type is not known either, so it cannot be skipped.
					// Unprintable codes are shown as '?'.
					throw FbxReadFailure{ std::string("unknown value type '") + (type >= 32 && type < 127 ? std::string(1, type) : "?") + "'" };
				}
			}

			template<typename Stored, typename Wide>
			std::vector<Wide> ReadArray()
			{
				const std::uint32_t count = myCursor.Read<std::uint32_t>();
				const std::uint32_t encoding = myCursor.Read<std::uint32_t>();
				const std::uint32_t storedBytes = myCursor.Read<std::uint32_t>();
				const std::span<const std::uint8_t> stored = myCursor.Take(storedBytes);
				const std::size_t byteCount = std::size_t{ count } * sizeof(Stored);
				// Limits the total over all arrays of the file, before anything is allocated. The
				// running sum stays at or below the maximum, so the subtraction cannot wrap.
				BinaryCursor::Require(byteCount <= MaximumFbxArrayBytes - myDecodedBytes, "the arrays are larger than any model");
				myDecodedBytes += byteCount;

				// Declared outside the branch because raw may point into it until the copy loop is
				// done.
				std::vector<std::uint8_t> decoded;
				std::span<const std::uint8_t> raw = stored;
				if (encoding == 1)
				{
					// Checked before the resize, so a tiny stream cannot demand a huge buffer.
					BinaryCursor::Require(byteCount <= std::size_t{ storedBytes } * MaximumZlibRatio + 64,
						"a compressed array claims more data than its stream can hold");
					decoded.resize(byteCount);
					uLongf decodedSize = static_cast<uLongf>(byteCount);
					const int result = uncompress(decoded.data(), &decodedSize, stored.data(), storedBytes);
					// uncompress takes the buffer's capacity in decodedSize and returns the bytes
					// written. It also succeeds on a shorter result, so the size is compared as
					// well.
					BinaryCursor::Require(result == Z_OK && decodedSize == byteCount, "a compressed array is corrupt");
					raw = decoded;
				}
				else
				{
					BinaryCursor::Require(encoding == 0, "an array has an unknown encoding");
					BinaryCursor::Require(storedBytes == byteCount, "an array's length does not match its element count");
				}

				std::vector<Wide> values(count);
				for (std::size_t i = 0; i < count; ++i)
				{
					Stored value;
					// Uncompressed elements sit unaligned in the file data, hence a copy for each
					// before widening.
					std::memcpy(&value, raw.data() + i * sizeof(Stored), sizeof(Stored));
					values[i] = static_cast<Wide>(value);
				}
				return values;
			}

			BinaryCursor& myCursor;
			std::size_t myDecodedBytes = 0;
		};
	}

	bool IsFbxBinary(std::span<const std::uint8_t> aData)
	{
		return aData.size() >= Magic.size() && std::memcmp(aData.data(), Magic.data(), Magic.size()) == 0;
	}

	std::uint32_t FindFbxBinaryVersion(std::span<const std::uint8_t> aData)
	{
		std::uint32_t version = 0;
		if (IsFbxBinary(aData) && aData.size() >= HeaderSize)
		{
			// The version is at bytes 23 to 26, after the signature and the 2 skipped bytes.
			std::memcpy(&version, aData.data() + Magic.size() + 2, sizeof(version));
		}
		return version;
	}

	bool ReadFbxBinary(std::span<const std::uint8_t> aData, FbxDocument& aDocument, std::string& anError)
	{
		if (!IsFbxBinary(aData) || aData.size() < HeaderSize)
		{
			anError = "the file is not binary FBX";
			return false;
		}
		const std::uint32_t version = FindFbxBinaryVersion(aData);
		if (!IsSupportedFbxVersion(version))
		{
			anError = "binary " + DescribeUnsupportedFbxVersion(version);
			return false;
		}
		// From version 7500 on, header fields are 8 bytes wide instead of 4. The cursor is
		// declared outside the try so that the handler can still ask how far it got.
		BinaryCursor cursor(aData, version >= 7500);
		try
		{
			FbxDocument document;
			document.version = version;
			BinaryParser(cursor).ReadRecordList(document.root.children, aData.size(), 0);
			// Moved only once everything has been read, so a failed read leaves the caller's
			// document as it was.
			aDocument = std::move(document);
			return true;
		}
		catch (const FbxReadFailure& failure)
		{
			anError = failure.message + " (at byte " + std::to_string(cursor.GetOffset()) + ")";
			return false;
		}
	}
}
