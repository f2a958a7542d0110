/*
 * Maps path spellings to shared texture records and keeps those records filled. A request is
 * hashed to a key and looked up; on a miss or a reload the path is resolved to a file, the
 * decoders are tried in turn, and the result or the error texture is written into the record. Init
 * has to run first, because failed loads borrow the error view it builds. The cache is guarded by
 * one lock, held through loading, and a change reported by the file watcher goes through the same
 * load step.
 */
#include "Engine/brin/loaders/TextureManager.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/FileWatcher.h"
#include "Engine/brin/loaders/TargaImage.h"
#include "Engine/brin/loaders/TextureCacheKey.h"
#include "Engine/brin/loaders/TextureLoading.h"
#include "Engine/brin/loaders/TextureResource.h"
#include "Engine/brin/settings/AssetPaths.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <optional>

namespace Vesk
{
	namespace
	{
		using Rgba = std::array<uint8_t, 4>;

		// The built-in textures report this size instead of their real side of 4 or 16 texels.
		constexpr CommonUtilities::Vector2f ourFixedNormalizedSize{ 0.3f, 0.3f };
		constexpr uint32_t ourFixedPixelSize = 512;

		// Calls aPixelAt(x, y) row by row, the order the device expects, and makes a square
		// single-level texture from the four-byte texels. A side of 16 gives rows of 64 bytes.
		template <typename PixelAt>
		Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> CreateFilledTexture(uint32_t aSide, const PixelAt& aPixelAt)
		{
			std::vector<uint8_t> pixels;
			for (uint32_t y = 0; y < aSide; ++y)
			{
				for (uint32_t x = 0; x < aSide; ++x)
				{
					const Rgba pixel = aPixelAt(x, y);
					pixels.insert(pixels.end(), pixel.begin(), pixel.end());
				}
			}
			const D3D11_SUBRESOURCE_DATA data{ pixels.data(), aSide * 4, 0 };
			return CreateTextureView(DescribeTexture(aSide, aSide, 1, DXGI_FORMAT_R8G8B8A8_UNORM), &data);
		}

		struct ResolvedPath
		{
			std::wstring myPath;
			// The file does not exist and the engine's stand-in takes its place.
			bool myIsStandIn = false;
		};

		// Looks for the file itself first, so that a missing one can be reported and flagged
		// before the resolver's replacement path is used.
		ResolvedPath ResolveTexturePath(const std::wstring& aPath)
		{
			if (const std::optional<std::string> found = FindAssetPath(WideToNarrow(aPath)))
			{
				return { NarrowToWide(*found), false };
			}
			const std::wstring standIn = ResolveAssetPath(aPath);
			std::cerr << "The texture \"" << WideToNarrow(aPath) << "\" does not exist; \"" << WideToNarrow(standIn)
					  << "\" stands in for it.\n";
			return { standIn, true };
		}

		void ShowFixedSize(TextureResource& aRecord)
		{
			aRecord.myNormalizedSize = ourFixedNormalizedSize;
			aRecord.myWidth = ourFixedPixelSize;
			aRecord.myHeight = ourFixedPixelSize;
		}
	}

	TextureManager::TextureManager() = default;

	TextureManager::~TextureManager()
	{
		myWhiteSquare.reset();
		myDefaultNormalView.Reset();
		myErrorView.Reset();
		// Failed records share the error view, so that texture is released only when the last of
		// them goes here.
		myCache.clear();
	}

	bool TextureManager::Init()
	{
		// All three textures are attempted before the result is checked, so one refusal does not
		// keep the others from being built.
		myErrorView = CreateErrorTexture();
		myWhiteSquare = std::make_unique<TextureResource>();
		myWhiteSquare->myName = L"WhiteSquare";
		myWhiteSquare->myView = CreateWhiteTexture();
		ShowFixedSize(*myWhiteSquare);
		// Mapped from 0..255 to -1..1, 128 is about 0.004 and 255 is 1, so the normal points
		// straight out of the surface.
		myDefaultNormalView = CreateFilledTexture(4, [](uint32_t, uint32_t) { return Rgba{ 128, 128, 255, 255 }; });
		return myErrorView && myWhiteSquare->myView && myDefaultNormalView;
	}

	TextureResource* TextureManager::GetTexture(const wchar_t* aPath, bool aSrgb, bool aReload)
	{
		const std::wstring path = aPath != nullptr ? aPath : L"";
		const uint64_t key = MakeTextureCacheKey(path);
		// Held until the return, so two threads asking for the same new path load it once and the
		// second finds the finished record.
		std::lock_guard lock(myLock);
		TextureResource* cached = FindByKey(key);
		// A hit ignores aSrgb: the record keeps the colour reading of its last explicit load until
		// a caller asks for a reload.
		if (cached != nullptr && !aReload)
		{
			return cached;
		}

		const ResolvedPath resolved = ResolveTexturePath(path);
		// Has to be asked before Load writes the name into the record, or the record would find
		// itself and the file would never be watched.
		const bool isFirstFromFile = !IsLoadedFrom(resolved.myPath);
		// The vector holds pointers, so growing it leaves handed-out records where they are. A
		// reload reuses the existing record for the same reason.
		TextureResource* record = cached != nullptr ? cached : myCache.emplace_back(std::make_unique<TextureResource>()).get();
		record->myKey = key;
		// Load reads both of these flags, so they are set before it runs.
		record->myIsSrgb = aSrgb;
		record->myIsStandIn = resolved.myIsStandIn;
		Load(*record, resolved.myPath);
		// Two spellings of one file make two records but need one watch, as OnFileChanged
		// refreshes every record with that name.
		if (cached == nullptr && isFirstFromFile)
		{
			Watch(resolved.myPath);
		}
		return record;
	}

	TextureResource* TextureManager::GetTexture(const std::string& aPath, bool aSrgb, bool aReload)
	{
		// The temporary wide string lives until the call returns, which is as long as the pointer
		// is needed.
		return GetTexture(NarrowToWide(aPath).c_str(), aSrgb, aReload);
	}

	void TextureManager::OnFileChanged(const std::wstring& aPath)
	{
		std::wstring name = aPath;
		// Records are matched by exact name with forward slashes: a report of textures\a.dds finds
		// the record named textures/a.dds.
		std::replace(name.begin(), name.end(), L'\\', L'/');
		std::lock_guard lock(myLock);
		for (const std::unique_ptr<TextureResource>& record : myCache)
		{
			if (record->myName == name)
			{
				Load(*record, name);
			}
		}
	}

	TextureResource* TextureManager::GetWhiteSquare() const
	{
		return myWhiteSquare.get();
	}

	ID3D11ShaderResourceView* TextureManager::GetDefaultNormalView() const
	{
		return myDefaultNormalView.Get();
	}

	ID3D11ShaderResourceView* TextureManager::GetErrorView() const
	{
		return myErrorView.Get();
	}

	Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> TextureManager::CreateTextureFromPixels(const TargaImage* anImage)
	{
		if (anImage == nullptr)
		{
			return nullptr;
		}
		// A dynamic texture may have only one mip level, and the CPU write flag is what allows it
		// to be mapped later.
		D3D11_TEXTURE2D_DESC description = DescribeTexture(anImage->myWidth, anImage->myHeight, 1, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB);
		description.Usage = D3D11_USAGE_DYNAMIC;
		description.CPUAccessFlags = D3D11_CPU_ACCESS_WRITE;
		const D3D11_SUBRESOURCE_DATA pixels{ anImage->myPixels.data(), static_cast<UINT>(anImage->myWidth) * 4u, 0 };
		return CreateTextureView(description, &pixels);
	}

	bool TextureManager::HasTargaExtension(const std::wstring& aPath)
	{
		// Without a dot the whole path is compared. The comparison is exact, so a.tga matches and
		// a.TGA does not.
		const std::size_t dot = aPath.rfind(L'.');
		return (dot == std::wstring::npos ? aPath : aPath.substr(dot + 1)) == L"tga";
	}

	Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> TextureManager::CreateErrorTexture()
	{
		// Neighbouring texels differ in the parity of x + y: (0, 0) is black, (1, 0) and (0, 1)
		// are magenta.
		return CreateFilledTexture(16, [](uint32_t anX, uint32_t aY)
			{ return (anX + aY) % 2 == 1 ? Rgba{ 255, 0, 255, 255 } : Rgba{ 0, 0, 0, 255 }; });
	}

	Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> TextureManager::CreateWhiteTexture()
	{
		return CreateFilledTexture(4, [](uint32_t, uint32_t) { return Rgba{ 255, 255, 255, 255 }; });
	}

	// Tries DDS, then the general image reader, and Targa last and only by extension. Each refusal
	// is added to one message, so a complete failure tells why every attempted decoder gave up.
	LoadedTexture TextureManager::LoadView(const std::wstring& aPath, bool aSrgb)
	{
		LoadedTexture dds = LoadDdsTexture(aPath, aSrgb);
		if (dds.myView)
		{
			return dds;
		}
		LoadedTexture image = LoadImageTexture(aPath, aSrgb);
		if (image.myView)
		{
			return image;
		}
		std::string error = "not a DDS texture (" + dds.myError + "), not a PNG, JPEG, BMP or GIF image (" + image.myError + ")";
		if (HasTargaExtension(aPath))
		{
			std::string targaError;
			const std::unique_ptr<TargaImage> targa = LoadTargaImage(aPath, &targaError);
			// A failed decode passes null and gets null back, so one check covers both the decoder
			// and the device. Below, targa itself tells which of them failed.
			Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> view = CreateTextureFromPixels(targa.get());
			if (view)
			{
				return { view, {} };
			}
			error += ", not a usable Targa image (" + (targa ? std::string("the device refused it") : targaError) + ")";
		}
		return { nullptr, error };
	}

	TextureResource* TextureManager::FindByKey(uint64_t aKey) const
	{
		const auto found = std::find_if(myCache.begin(), myCache.end(),
			[aKey](const std::unique_ptr<TextureResource>& aRecord) { return aRecord->myKey == aKey; });
		return found != myCache.end() ? found->get() : nullptr;
	}

	bool TextureManager::IsLoadedFrom(const std::wstring& aName) const
	{
		return std::any_of(myCache.begin(), myCache.end(),
			[&aName](const std::unique_ptr<TextureResource>& aRecord) { return aRecord->myName == aName; });
	}

	// Fills the record in place from a resolved path, for first loads and reloads alike. The
	// caller holds the lock. A failed reload replaces the earlier picture with the error texture.
	void TextureManager::Load(TextureResource& aRecord, const std::wstring& aResolvedPath)
	{
		const LoadedTexture loaded = LoadView(aResolvedPath, aRecord.myIsSrgb);
		aRecord.myName = aResolvedPath;
		if (!loaded.myView)
		{
			std::cerr << "The texture \"" << WideToNarrow(aResolvedPath) << "\" cannot be loaded: it is " << loaded.myError
					  << ". The error texture stands in for it.\n";
			aRecord.myView = myErrorView;
			aRecord.myIsError = true;
			aRecord.myIsOpaque = true;
			ShowFixedSize(aRecord);
			return;
		}
		aRecord.myView = loaded.myView;
		aRecord.myIsError = aRecord.myIsStandIn;
		aRecord.myIsOpaque = loaded.myIsOpaque;
		// Divided by the target height at this moment; a later change of target size does not
		// reach the record until it is loaded again.
		aRecord.myNormalizedSize = GetTextureSize(loaded.myView.Get(), true);
		const CommonUtilities::Vector2f pixels = GetTextureSize(loaded.myView.Get(), false);
		aRecord.myWidth = static_cast<uint32_t>(pixels.x);
		aRecord.myHeight = static_cast<uint32_t>(pixels.y);
	}

	void TextureManager::Watch(const std::wstring& aPath)
	{
		Engine* engine = Engine::GetInstance();
		if (engine != nullptr && engine->GetFileWatcher() != nullptr)
		{
			// GetTexture still holds the lock here and the callback takes it too, so the callback
			// must not run from inside this call. It also captures this, so it needs a living
			// manager.
			engine->GetFileWatcher()->WatchFileChange(aPath, [this](const std::wstring& aChanged) { OnFileChanged(aChanged); });
		}
	}
}
