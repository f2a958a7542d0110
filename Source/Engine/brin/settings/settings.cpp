/*
 * Loads a JSON settings document into two shared records: the engine's create parameters, kept
 * here, and the asset folder prefixes. LoadSettings parses the file under a nesting limit, fills
 * copies of both records through readers that check types and name the key path in their errors,
 * and stores the copies only once all readers have succeeded. An absent title, colour or flag
 * keeps its current value, so a later load builds on an earlier one, while the target size is set
 * anew each time.
 */
#include "Engine/brin/settings/settings.h"

#include "CommonUtilities/Other/NumberRange.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Platform/System/Assert.h"

// Must come before the library's header, which defines its own JSON_ASSERT when none exists yet.
#define JSON_ASSERT(x) CU_ASSERT(x)
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace Vesk
{
	namespace
	{
		using Json = nlohmann::json;

		// Objects and arrays count alike and the root is level 1, so {"a":[1]} is two levels deep.
		// Level 64 is accepted, level 65 is not.
		constexpr int ourMaximumDepth = 64;

		EngineCreateParameters ourSettings;

		// Builds the document as the library's own parser does, but stops at values nested deeper
		// than ourMaximumDepth, which no settings document needs.
		class DepthLimitedParser : public nlohmann::json_sax<Json>
		{
		public:
			// The builder writes straight into aDocument, which must therefore outlive the parser.
			explicit DepthLimitedParser(Json& aDocument) : myBuilder(aDocument) {}

			// Still true after parsing has stopped: a refused container has raised the count to
			// 65, and no Leave follows to lower it.
			bool TooDeep() const { return myDepth > ourMaximumDepth; }

			bool null() override { return myBuilder.null(); }
			bool boolean(bool aValue) override { return myBuilder.boolean(aValue); }
			bool number_integer(number_integer_t aValue) override { return myBuilder.number_integer(aValue); }
			bool number_unsigned(number_unsigned_t aValue) override { return myBuilder.number_unsigned(aValue); }
			bool number_float(number_float_t aValue, const string_t& aText) override { return myBuilder.number_float(aValue, aText); }
			bool string(string_t& aValue) override { return myBuilder.string(aValue); }
			bool binary(binary_t& aValue) override { return myBuilder.binary(aValue); }
			bool key(string_t& aValue) override { return myBuilder.key(aValue); }
			// Enter comes first, so a container that is too deep never reaches the builder.
			bool start_object(std::size_t aCount) override { return Enter() && myBuilder.start_object(aCount); }
			bool end_object() override { return Leave() && myBuilder.end_object(); }
			bool start_array(std::size_t aCount) override { return Enter() && myBuilder.start_array(aCount); }
			bool end_array() override { return Leave() && myBuilder.end_array(); }

			bool parse_error(std::size_t aPosition, const std::string&, const nlohmann::detail::exception& anError) override
			{
				// Syntax errors leave as exceptions, so a nesting stop is left to be told apart by
				// TooDeep.
				throw std::runtime_error(std::string(anError.what()) + " (byte " + std::to_string(aPosition) + ")");
			}

		private:
			bool Enter() { return ++myDepth <= ourMaximumDepth; }
			bool Leave()
			{
				--myDepth;
				return true;
			}

			nlohmann::detail::json_sax_dom_parser<Json> myBuilder;
			int myDepth = 0;
		};

		std::string SettingsPath(const std::string& aFileName)
		{
			// A dot anywhere counts as an extension: "game" becomes "settings/game.json", but
			// "v1.2" stays "settings/v1.2".
			const bool hasExtension = aFileName.find('.') != std::string::npos;
			return "settings/" + aFileName + (hasExtension ? "" : ".json");
		}

		// Content after the first complete value is ignored, as stream extraction does.
		Json ParseFile(const std::string& aPath)
		{
			std::ifstream stream(aPath);
			if (!stream)
			{
				throw std::runtime_error("the file cannot be opened");
			}
			Json document;
			DepthLimitedParser parser(document);
			// A nesting stop ends this call without an exception and leaves the document half
			// built, so TooDeep has to be asked before the document is used.
			Json::sax_parse(stream, &parser, Json::input_format_t::json, false);
			if (parser.TooDeep())
			{
				throw std::runtime_error("values are nested more than " + std::to_string(ourMaximumDepth) + " levels deep");
			}
			return document;
		}

		std::string JoinKeys(const std::string& aParent, const std::string& aKey)
		{
			// An empty parent stands for the root, whose keys are reported without a leading
			// slash.
			return aParent.empty() ? aKey : aParent + "/" + aKey;
		}

		[[noreturn]] void ThrowWrongType(const std::string& aKeyPath, const char* anExpected, const Json& aValue)
		{
			const std::string subject = aKeyPath.empty() ? "the document root" : "\"" + aKeyPath + "\"";
			throw std::runtime_error(subject + " must be " + anExpected + ", but is " + aValue.type_name());
		}

		// The member's value, or nullptr when it is absent or null. A null parent has no members.
		const Json* FindMember(const Json& aParent, const std::string& aParentPath, const char* aKey)
		{
			if (aParent.is_null())
			{
				return nullptr;
			}
			if (!aParent.is_object())
			{
				ThrowWrongType(aParentPath, "an object", aParent);
			}
			const auto member = aParent.find(aKey);
			// Null is treated as absence, so "title": null keeps the current title. The pointer
			// refers into the document and is valid only as long as that is.
			return member == aParent.end() || member->is_null() ? nullptr : &*member;
		}

		// Stricter than FindMember: a null parent is a type error, and a null value is returned as
		// it is, for the caller's own type check to refuse. The reference points into the
		// document.
		const Json& RequireMember(const Json& aParent, const std::string& aParentPath, const char* aKey)
		{
			if (!aParent.is_object())
			{
				ThrowWrongType(aParentPath, "an object", aParent);
			}
			const auto member = aParent.find(aKey);
			if (member == aParent.end())
			{
				throw std::runtime_error("\"" + JoinKeys(aParentPath, aKey) + "\" is missing");
			}
			return *member;
		}

		std::string ReadString(const Json& aParent, const std::string& aParentPath, const char* aKey)
		{
			const Json& value = RequireMember(aParent, aParentPath, aKey);
			if (!value.is_string())
			{
				ThrowWrongType(JoinKeys(aParentPath, aKey), "a string", value);
			}
			return value.get<std::string>();
		}

		// True and false count as 1 and 0.
		double ReadNumber(const Json& aParent, const std::string& aParentPath, const char* aKey)
		{
			const Json& value = RequireMember(aParent, aParentPath, aKey);
			if (value.is_boolean())
			{
				return value.get<bool>() ? 1.0 : 0.0;
			}
			if (!value.is_number())
			{
				ThrowWrongType(JoinKeys(aParentPath, aKey), "a number", value);
			}
			return value.get<double>();
		}

		// The number as it is stored: fractions of whole-number fields are cut towards zero, and a
		// value the field cannot hold is refused with the field's range.
		template <typename T>
		T ReadNumberAs(const Json& aParent, const std::string& aParentPath, const char* aKey)
		{
			double number = ReadNumber(aParent, aParentPath, aKey);
			if constexpr (std::is_integral_v<T>)
			{
				// Cutting comes before the range check, so for an unsigned field -0.5 is checked
				// as zero, not as a negative number, and 1280.9 as 1280.
				number = std::trunc(number);
			}
			constexpr CommonUtilities::NumberRange<T> range = CommonUtilities::NumberRange<T>::Whole();
			if (const std::optional<T> stored = range.Narrow(number))
			{
				return *stored;
			}
			// ReadNumber has already found the member, so at() cannot fail here. The message shows
			// the value as the document has it, before the cut.
			throw std::runtime_error(
				"\"" + JoinKeys(aParentPath, aKey) + "\" must be " + range.Describe() + ", but is " + aParent.at(aKey).dump());
		}

		PixelSize ReadSize(const Json& aSize, const std::string& aPath)
		{
			// Both members are required. Braces evaluate from left to right, so when both are
			// missing, "w" is the one reported.
			return PixelSize{ ReadNumberAs<uint32_t>(aSize, aPath, "w"), ReadNumberAs<uint32_t>(aSize, aPath, "h") };
		}

		// An absent or null flag leaves aFlag as it was. Numbers are refused, although ReadNumber
		// accepts booleans.
		void ReadFlag(const Json& aParent, const std::string& aParentPath, const char* aKey, bool& aFlag)
		{
			if (const Json* value = FindMember(aParent, aParentPath, aKey))
			{
				if (!value->is_boolean())
				{
					ThrowWrongType(JoinKeys(aParentPath, aKey), "true or false", *value);
				}
				aFlag = value->get<bool>();
			}
		}

		// Present with the value null counts as incomplete, unlike every other key.
		void ReadAssetPaths(const Json& aRoot, AssetPaths& someAssetPaths)
		{
			// A root that is no object passes here without an error: ReadWindowSettings, which
			// runs next, refuses it, unless it is null, which counts as an empty document.
			if (!aRoot.is_object() || !aRoot.contains("assets_path"))
			{
				return;
			}
			const Json& assets = RequireMember(aRoot, "", "assets_path");
			const Json& engine = RequireMember(assets, "assets_path", "engine");
			// Once "assets_path" is present, all four folders are required. A failure half way
			// leaves only the caller's copy partly filled.
			someAssetPaths.engineAbsolute = ReadString(engine, "assets_path/engine", "absolute");
			someAssetPaths.engineRelative = ReadString(engine, "assets_path/engine", "relative");
			const Json& game = RequireMember(assets, "assets_path", "game");
			someAssetPaths.gameAbsolute = ReadString(game, "assets_path/game", "absolute");
			someAssetPaths.gameRelative = ReadString(game, "assets_path/game", "relative");
		}

		void ReadSizes(const Json& aWindowSettings, EngineCreateParameters& someSettings)
		{
			const std::string parent = "window_settings";
			const Json* window = FindMember(aWindowSettings, parent, "window_size");
			const Json* render = FindMember(aWindowSettings, parent, "render_size");
			const Json* target = FindMember(aWindowSettings, parent, "target_size");
			// The window and render sizes stand in for each other: a window of 1280 by 720 alone
			// also sets the render size to 1280 by 720, even over one from an earlier load, and a
			// render size alone sets the window. With neither, both keep their values.
			if (window != nullptr)
			{
				someSettings.windowSize = ReadSize(*window, parent + "/window_size");
				someSettings.renderSize = render != nullptr ? ReadSize(*render, parent + "/render_size") : someSettings.windowSize;
			}
			else if (render != nullptr)
			{
				someSettings.renderSize = ReadSize(*render, parent + "/render_size");
				someSettings.windowSize = someSettings.renderSize;
			}
			// A zero target size stands for "the render size"; the engine fills it in.
			someSettings.targetSize = target != nullptr ? ReadSize(*target, parent + "/target_size") : PixelSize{ 0, 0 };
		}

		void ReadWindowSettings(const Json& aRoot, EngineCreateParameters& someSettings)
		{
			// A null value, which FindMember treats as having no members. It lets a document
			// without "window_settings" take the same path, so that the target size is still reset
			// and the root's "enable_vsync" is still read.
			static const Json ourNothing;
			const Json* found = FindMember(aRoot, "", "window_settings");
			const Json& windowSettings = found != nullptr ? *found : ourNothing;
			const std::string parent = "window_settings";

			// ReadString insists on the member, so its presence is tested first.
			if (FindMember(windowSettings, parent, "title") != nullptr)
			{
				someSettings.title = NarrowToWide(ReadString(windowSettings, parent, "title"));
			}
			if (const Json* color = FindMember(windowSettings, parent, "clear_color"))
			{
				const std::string path = parent + "/clear_color";
				// A colour needs all four components; a partial one is an error and does not mix
				// with the current colour.
				someSettings.clearColor = CommonUtilities::Color(ReadNumberAs<float>(*color, path, "r"), ReadNumberAs<float>(*color, path, "g"),
					ReadNumberAs<float>(*color, path, "b"), ReadNumberAs<float>(*color, path, "a"));
			}
			ReadSizes(windowSettings, someSettings);
			ReadFlag(aRoot, "", "enable_vsync", someSettings.enableVsync);
			ReadFlag(windowSettings, parent, "start_in_fullscreen", someSettings.startInFullscreen);
			ReadFlag(windowSettings, parent, "use_letterbox_and_pillarbox", someSettings.useLetterboxAndPillarbox);
		}
	}

	void LoadSettings(const std::string& aFileName)
	{
		const std::string path = SettingsPath(aFileName);
		try
		{
			const Json document = ParseFile(path);
			// Working on copies of the current values gives absent members something to keep and
			// leaves the shared records alone if a reader throws.
			AssetPaths assetPaths = ourAssetPaths;
			EngineCreateParameters settings = ourSettings;
			ReadAssetPaths(document, assetPaths);
			ReadWindowSettings(document, settings);
			// Both assignments follow the last reader, so a bad window size cannot leave new asset
			// folders beside old settings.
			ourAssetPaths = std::move(assetPaths);
			ourSettings = std::move(settings);
		}
		catch (const std::exception& anError)
		{
			throw std::runtime_error("Settings file \"" + path + "\": " + anError.what());
		}
	}

	EngineCreateParameters& GetSettings()
	{
		// This is the live record, not a copy: changes made through it are what the next
		// LoadSettings starts from, and the reference stays valid across loads.
		return ourSettings;
	}
}
