#pragma once

#include "Platform/Fbx/FbxAMatrix.h"
#include "Platform/Fbx/FbxRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Platform
{
	// The "Properties70" block of an object: P: "Name", "Type", "Label", "Flags", values...
	// Files leave out the values their object type's template gives; those come from aTemplate,
	// the type's "PropertyTemplate" record.
	class FbxPropertyTable
	{
	public:
		explicit FbxPropertyTable(const FbxRecord& anObject, const FbxRecord* aTemplate = nullptr);

		bool Has(std::string_view aName) const;
		std::optional<double> FindNumber(std::string_view aName) const;
		double GetNumber(std::string_view aName, double aDefault) const;
		std::int64_t GetInteger(std::string_view aName, std::int64_t aDefault) const;
		// Three values; w is taken from aDefault.
		FbxVector4 GetVector(std::string_view aName, const FbxVector4& aDefault) const;
		template<typename Visitor>
		void ForEachName(Visitor aVisitor) const
		{
			for (const auto& [name, record] : myEntries)
			{
				aVisitor(name);
			}
		}

	private:
		void Add(const FbxRecord& aRecord);
		const FbxRecord* Find(std::string_view aName) const;

		std::unordered_map<std::string, const FbxRecord*> myEntries;
	};

	// The object name as written: "Name\0\1Class" in binary files, "Class::Name" in ASCII ones.
	std::string GetFbxObjectName(const std::string& aStoredName);
}
