/*
 * Parses ASCII FBX text into a tree of FbxRecord by recursive descent. The public functions
 * recognise the text and run one AsciiParser over it, whose single offset moves forward through
 * ReadVersion and then ReadRecordList. ReadRecordList and ReadRecord call each other for nested
 * braces, while ReadScalar and ReadArray produce the values. A problem is thrown as FbxReadFailure
 * from Require and turned into a return value at the public functions.
 */
#include "Platform/Fbx/FbxAsciiReader.h"

#include "Platform/Fbx/FbxLimits.h"
#include "Platform/Fbx/FbxVersion.h"
#include "Platform/Fbx/FbxReadFailure.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

namespace Platform
{
	namespace
	{
		bool IsNameCharacter(char aCharacter)
		{
			// The cast matters: isalnum is undefined for negative values, which a plain char can
			// hold for bytes above 127.
			return std::isalnum(static_cast<unsigned char>(aCharacter)) != 0 || aCharacter == '_' || aCharacter == '|' ||
				aCharacter == '-' || aCharacter == '.';
		}

		class AsciiParser
		{
		public:
			explicit AsciiParser(std::string_view aText) : myText(aText) {}

			// Depth 0 is the file itself and ends with the text; deeper lists must end with '}',
			// which is consumed here. The depth check comes first because each level uses stack.
			void ReadRecordList(std::vector<FbxRecord>& aRecords, int aDepth)
			{
				Require(aDepth <= MaximumFbxRecordNesting, "records are nested too deeply");
				for (;;)
				{
					SkipSpace(true);
					if (AtEnd())
					{
						Require(aDepth == 0, "the file ends inside a record");
						return;
					}
					if (Peek() == '}')
					{
						Require(aDepth > 0, "a '}' closes no record");
						++myOffset;
						return;
					}
					FbxRecord record;
					ReadRecord(record, aDepth);
					aRecords.push_back(std::move(record));
				}
			}

			// The banner's version, overridden by the header record's when the file starts with one
			// (added to aRecords); 0 when the file gives none.
			std::uint32_t ReadVersion(std::vector<FbxRecord>& aRecords)
			{
				const std::uint32_t bannerVersion = GetBannerVersion();
				// The banner begins with ';', so this skips it as an ordinary comment.
				SkipSpace(true);
				// An unsupported banner version is returned at once, without parsing a header
				// whose layout may differ.
				const bool refused = bannerVersion != 0 && !IsSupportedFbxVersion(bannerVersion);
				if (refused || !myText.substr(myOffset).starts_with("FBXHeaderExtension:"))
				{
					return bannerVersion;
				}
				// The offset ends up behind the header record, so a later ReadRecordList will not
				// see it again; that is why it is stored in aRecords here. The reference stays
				// valid because ReadRecord adds only to the header's own children.
				FbxRecord& header = aRecords.emplace_back();
				ReadRecord(header, 0);
				const std::int64_t version = header.GetChildValue("FBXVersion").AsInteger();
				const bool fits = version > 0 && version <= std::numeric_limits<std::uint32_t>::max();
				return fits ? static_cast<std::uint32_t>(version) : bannerVersion;
			}

		private:
			std::uint32_t GetBannerVersion() const
			{
				constexpr std::string_view banner = "; FBX ";
				if (myText.substr(0, banner.size()) != banner)
				{
					return 0;
				}
				const std::string_view rest = myText.substr(banner.size(), 5);
				if (rest.size() < 5 || !std::isdigit(static_cast<unsigned char>(rest[0])) || rest[1] != '.' ||
					!std::isdigit(static_cast<unsigned char>(rest[2])) || rest[3] != '.' ||
					!std::isdigit(static_cast<unsigned char>(rest[4])))
				{
					return 0;
				}
				// Each part is one digit: "7.4.0" gives 7000 + 400 + 0 = 7400.
				return static_cast<std::uint32_t>((rest[0] - '0') * 1000 + (rest[2] - '0') * 100 + (rest[4] - '0') * 10);
			}

			bool AtEnd() const { return myOffset >= myText.size(); }
			char Peek() const { return AtEnd() ? '\0' : myText[myOffset]; }

			// The line is counted only on failure: counting it for every check made reading quadratic.
			void Require(bool aCondition, const char* aMessage) const
			{
				if (!aCondition)
				{
					throw FbxReadFailure{ aMessage + Where() };
				}
			}

			std::string Where() const
			{
				const std::string_view read = myText.substr(0, myOffset);
				return " (line " + std::to_string(std::count(read.begin(), read.end(), '\n') + 1) + ")";
			}

			// Without aSkipLines it stops at a newline, which ends a record's values. A comment is
			// skipped only up to its newline for the same reason.
			void SkipSpace(bool aSkipLines)
			{
				while (!AtEnd())
				{
					const char character = Peek();
					if (character == ';')
					{
						while (!AtEnd() && Peek() != '\n')
						{
							++myOffset;
						}
					}
					else if (character == ' ' || character == '\t' || character == '\r' || (aSkipLines && character == '\n'))
					{
						++myOffset;
					}
					else
					{
						return;
					}
				}
			}

			std::string ReadName()
			{
				const std::size_t start = myOffset;
				while (!AtEnd() && IsNameCharacter(Peek()))
				{
					++myOffset;
				}
				Require(myOffset > start && !AtEnd() && Peek() == ':', "expected a record name and ':'");
				const std::string name(myText.substr(start, myOffset - start));
				++myOffset;
				return name;
			}

			void ReadRecord(FbxRecord& aRecord, int aDepth)
			{
				aRecord.name = ReadName();
				for (;;)
				{
					SkipSpace(false);
					// Neither character is consumed: the '}' belongs to the enclosing list, which
					// needs it to close.
					if (AtEnd() || Peek() == '\n' || Peek() == '}')
					{
						return;
					}
					if (Peek() == '{')
					{
						++myOffset;
						// The nested list consumes the closing '}', and nothing more of this
						// record can follow it.
						ReadRecordList(aRecord.children, aDepth + 1);
						return;
					}
					if (Peek() == '*')
					{
						aRecord.values.push_back(ReadArray());
						return;
					}
					// Embedded content is written as "Content: ," with the data on the lines after.
					aRecord.values.push_back(Peek() == ',' ? FbxValue(std::string()) : ReadScalar());
					SkipSpace(false);
					if (!AtEnd() && Peek() == ',')
					{
						++myOffset;
						// After a comma the values may go on over the next lines, so newlines are
						// skipped here but not before the comma. "Content: ," followed by a string
						// on the next line thus gives two values, the first one empty.
						SkipSpace(true);
					}
				}
			}

			FbxValue ReadScalar()
			{
				if (Peek() == '"')
				{
					// The string runs to the next quote, across lines if need be, and its text is
					// kept as written, with no escapes decoded.
					const std::size_t end = myText.find('"', myOffset + 1);
					Require(end != std::string_view::npos, "a string is not closed");
					std::string text(myText.substr(myOffset + 1, end - myOffset - 1));
					myOffset = end + 1;
					return FbxValue(std::move(text));
				}
				const std::size_t start = myOffset;
				while (!AtEnd() && Peek() != ',' && Peek() != '\n' && Peek() != '{' && Peek() != '}' && Peek() != ' ' &&
					Peek() != '\t' && Peek() != '\r')
				{
					++myOffset;
				}
				// Reached with nothing read when an array lacks a number, as in "*{" or "a: 1,,2".
				Require(myOffset > start, "expected a value");
				const std::string_view token = myText.substr(start, myOffset - start);
				std::int64_t integer = 0;
				const auto [integerEnd, integerError] = std::from_chars(token.data(), token.data() + token.size(), integer);
				// The whole token must be consumed. "7" becomes an integer, while "7.5" and "1e3"
				// stop early and are tried as doubles; so is an integer too large for 64 bits.
				if (integerError == std::errc() && integerEnd == token.data() + token.size())
				{
					return FbxValue(integer);
				}
				double number = 0.0;
				const auto [numberEnd, numberError] = std::from_chars(token.data(), token.data() + token.size(), number);
				if (numberError == std::errc() && numberEnd == token.data() + token.size())
				{
					return FbxValue(number);
				}
				// Bare words such as the booleans T and F.
				return FbxValue(std::string(token));
			}

			FbxValue ReadArray()
			{
				++myOffset;
				const FbxValue count = ReadScalar();
				// The length is only checked to be a count. Storage grows with the values actually
				// read, so a huge number here reserves nothing.
				Require(count.IsNumber() && count.AsInteger() >= 0, "an array's length is not a count");
				SkipSpace(true);
				Require(!AtEnd() && Peek() == '{', "an array has no '{'");
				++myOffset;
				SkipSpace(true);
				std::vector<std::int64_t> integers;
				std::vector<double> numbers;
				bool allIntegers = true;
				if (!AtEnd() && Peek() != '}')
				{
					Require(ReadName() == "a", "an array's values do not start with 'a:'");
					for (;;)
					{
						SkipSpace(true);
						const FbxValue value = ReadScalar();
						Require(value.IsNumber(), "an array holds something other than numbers");
						// One fractional value makes the whole array doubles, and it may come
						// last, so both lists are filled until the end. "1,2,3.5" is returned as
						// doubles; an empty array counts as integers.
						allIntegers = allIntegers && !std::holds_alternative<double>(value.GetStorage());
						integers.push_back(value.AsInteger());
						numbers.push_back(value.AsNumber());
						SkipSpace(true);
						if (AtEnd() || Peek() != ',')
						{
							break;
						}
						++myOffset;
					}
					SkipSpace(true);
				}
				Require(!AtEnd() && Peek() == '}', "an array is not closed");
				++myOffset;
				return allIntegers ? FbxValue(std::move(integers)) : FbxValue(std::move(numbers));
			}

			std::string_view myText;
			std::size_t myOffset = 0;
		};
	}

	bool IsFbxAscii(std::string_view aText)
	{
		// Leading blanks are allowed. The version is not judged here, so that an unsupported file
		// can get a message about its version.
		std::size_t start = aText.find_first_not_of(" \t\r\n");
		if (start == std::string_view::npos)
		{
			return false;
		}
		const std::string_view text = aText.substr(start);
		return text.starts_with("; FBX ") || text.starts_with("FBXHeaderExtension:");
	}

	std::uint32_t FindFbxAsciiVersion(std::string_view aText)
	{
		try
		{
			std::vector<FbxRecord> header;
			return IsFbxAscii(aText) ? AsciiParser(aText).ReadVersion(header) : 0;
		}
		catch (const FbxReadFailure&)
		{
			// A header record that cannot be parsed counts as giving no version.
			return 0;
		}
	}

	bool ReadFbxAscii(std::string_view aText, FbxDocument& aDocument, std::string& anError)
	{
		if (!IsFbxAscii(aText))
		{
			anError = "the file is not ASCII FBX";
			return false;
		}
		try
		{
			// The same parser must serve both reads, because the second continues where the
			// version search stopped.
			AsciiParser parser(aText);
			FbxDocument document;
			document.version = parser.ReadVersion(document.root.children);
			if (!IsSupportedFbxVersion(document.version))
			{
				anError = "ASCII " + DescribeUnsupportedFbxVersion(document.version);
				return false;
			}
			parser.ReadRecordList(document.root.children, 0);
			// The caller's document is replaced only after the whole text was read; on failure it
			// keeps its old content.
			aDocument = std::move(document);
			return true;
		}
		catch (const FbxReadFailure& failure)
		{
			anError = failure.message;
			return false;
		}
	}
}
