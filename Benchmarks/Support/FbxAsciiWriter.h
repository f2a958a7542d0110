/*
 * Turns a parsed FBX tree into text by walking it depth first and appending to one string. Write
 * starts the text afresh and hands each top-level record to WriteRecord, which recurses into
 * children and passes values on by their stored type. The depth travels along as a parameter and
 * sets the indentation.
 */
#pragma once

#include "Platform/Fbx/FbxRecord.h"

#include <charconv>
#include <string>

// Writes a record tree as ASCII FBX 7.4, laid out as exporters lay it out: one record a line,
// tab-indented, arrays as "*N {" with their values on one "a:" line.
class FbxAsciiWriter
{
public:
	std::string Write(const Platform::FbxDocument& aDocument)
	{
		myText = "; FBX 7.4.0 project file\n; ----------------------------------------------------\n\n";
		for (const Platform::FbxRecord& record : aDocument.root.children)
		{
			WriteRecord(record, 0);
		}
		// Moves the text out instead of copying it; the next call assigns myText anew, so a writer
		// can be reused.
		return std::move(myText);
	}

private:
	template<typename T>
	void PutNumber(T aValue)
	{
		// Room enough for the longest 64-bit integer, 20 characters, and the longest shortest-form
		// double, 24. to_chars ignores the locale, so the decimal separator stays a point, and a
		// double reads back exactly.
		char digits[32];
		const auto result = std::to_chars(digits, digits + sizeof(digits), aValue);
		myText.append(digits, result.ptr);
	}

	// At depth 1 the values 1 and 2 become "*2 {", then "a: 1,2" behind two tabs, then "}" behind
	// one. The closing brace gets no line break, which WriteRecord adds.
	template<typename T>
	void PutArray(const std::vector<T>& aValues, int aDepth)
	{
		myText += '*';
		PutNumber(aValues.size());
		myText += " {\n";
		myText.append(static_cast<std::size_t>(aDepth) + 1, '\t');
		myText += "a: ";
		for (std::size_t i = 0; i < aValues.size(); ++i)
		{
			if (i > 0)
			{
				myText += ',';
			}
			PutNumber(aValues[i]);
		}
		myText += '\n';
		myText.append(static_cast<std::size_t>(aDepth), '\t');
		myText += '}';
	}

	void PutValue(const Platform::FbxValue& aValue, int aDepth)
	{
		const auto& storage = aValue.GetStorage();
		if (const auto* integer = std::get_if<std::int64_t>(&storage))
		{
			PutNumber(*integer);
		}
		else if (const auto* number = std::get_if<double>(&storage))
		{
			PutNumber(*number);
		}
		else if (const auto* text = std::get_if<std::string>(&storage))
		{
			myText += '"';
			myText += *text;
			myText += '"';
		}
		else if (const auto* integers = std::get_if<std::vector<std::int64_t>>(&storage))
		{
			PutArray(*integers, aDepth);
		}
		else
		{
			// The last alternative is taken unchecked by type; std::get throws if the storage ever
			// holds something else.
			PutArray(std::get<std::vector<double>>(storage), aDepth);
		}
	}

	void WriteRecord(const Platform::FbxRecord& aRecord, int aDepth)
	{
		myText.append(static_cast<std::size_t>(aDepth), '\t');
		myText += aRecord.name;
		myText += ": ";
		for (std::size_t i = 0; i < aRecord.values.size(); ++i)
		{
			myText += i > 0 ? ", " : "";
			PutValue(aRecord.values[i], aDepth);
		}
		if (!aRecord.children.empty())
		{
			// The name already ends in ": ", so a space before the brace is needed only after a
			// value.
			myText += aRecord.values.empty() ? "{\n" : " {\n";
			for (const Platform::FbxRecord& child : aRecord.children)
			{
				WriteRecord(child, aDepth + 1);
			}
			myText.append(static_cast<std::size_t>(aDepth), '\t');
			myText += '}';
		}
		myText += '\n';
	}

	std::string myText;
};
