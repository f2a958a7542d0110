#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Platform
{
	// One value of an FBX record: integers (and booleans) widen to 64 bits, floats to doubles,
	// so both file forms give the same tree.
	class FbxValue
	{
	public:
		using Storage = std::variant<std::int64_t, double, std::string, std::vector<std::int64_t>, std::vector<double>>;

		FbxValue() = default;
		// Built straight from one of the alternatives, never through a moved variant.
		template<typename T>
			requires(!std::is_same_v<std::remove_cvref_t<T>, FbxValue>)
		explicit FbxValue(T&& aValue) : myStorage(std::forward<T>(aValue))
		{
		}

		bool IsNumber() const;
		bool IsString() const { return std::holds_alternative<std::string>(myStorage); }

		// A value of another kind reads as zero, an empty string or an empty array.
		std::int64_t AsInteger() const;
		double AsNumber() const;
		const std::string& AsString() const;
		const std::vector<std::int64_t>& AsIntegers() const;
		// Integer arrays are converted.
		std::vector<double> AsNumbers() const;
		std::size_t GetArraySize() const;

		const Storage& GetStorage() const { return myStorage; }
		bool operator==(const FbxValue& aValue) const = default;

	private:
		Storage myStorage;
	};

	struct FbxRecord
	{
		std::string name;
		std::vector<FbxValue> values;
		std::vector<FbxRecord> children;

		const FbxRecord* FindChild(std::string_view aName) const;
		// The first value of the first child of that name, or an empty value.
		const FbxValue& GetChildValue(std::string_view aName) const;
		// The value at anIndex, or an empty value when the record has fewer.
		const FbxValue& GetValue(std::size_t anIndex) const;
		bool operator==(const FbxRecord& aRecord) const = default;
	};

	// A whole file: the top-level records are the children of the root.
	struct FbxDocument
	{
		std::uint32_t version = 0;
		FbxRecord root;
	};
}
