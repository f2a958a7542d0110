#pragma once

#include "Platform/Graphics/ComPtr.h"
#include "Platform/Graphics/D3D11.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vesk
{
	class TextureResource;
	struct LoadedTexture;
	struct TargaImage;

	// Turns texture paths into shared texture records, cached under the path as the caller spelled
	// it. A file that cannot be loaded still gets a record, showing the error checkerboard; a watched
	// file that changes is loaded again into its records. Callers on any thread.
	class TextureManager
	{
	public:
		TextureManager();
		~TextureManager();
		TextureManager(const TextureManager&) = delete;
		TextureManager& operator=(const TextureManager&) = delete;

		// Builds the error checkerboard, the white square and the flat normal map; false when the
		// device refused one of them.
		bool Init();

		// aSrgb reads the colours as sRGB (colour textures) rather than as plain values (normal and
		// material maps); aReload loads the file again into the cached record. A null path counts as
		// the empty one. The record belongs to the manager and keeps its address.
		TextureResource* GetTexture(const wchar_t* aPath, bool aSrgb, bool aReload);
		TextureResource* GetTexture(const std::string& aPath, bool aSrgb, bool aReload);
		// The file watcher's callback: reloads every record loaded from that file, each as it was read.
		void OnFileChanged(const std::wstring& aPath);

		TextureResource* GetWhiteSquare() const;
		ID3D11ShaderResourceView* GetDefaultNormalView() const;
		ID3D11ShaderResourceView* GetErrorView() const;

		// An sRGB texture of the picture that the CPU may rewrite; null without a picture.
		static Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> CreateTextureFromPixels(const TargaImage* anImage);
		// True only for the lower-case Targa extension after the last '.'.
		static bool HasTargaExtension(const std::wstring& aPath);

	private:
		static Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> CreateErrorTexture();
		static Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> CreateWhiteTexture();
		static LoadedTexture LoadView(const std::wstring& aPath, bool aSrgb);

		TextureResource* FindByKey(uint64_t aKey) const;
		bool IsLoadedFrom(const std::wstring& aName) const;
		void Load(TextureResource& aRecord, const std::wstring& aResolvedPath);
		void Watch(const std::wstring& aPath);

		mutable std::mutex myLock;
		std::vector<std::unique_ptr<TextureResource>> myCache;
		Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> myErrorView;
		Microsoft::WRL::ComPtr<ID3D11ShaderResourceView> myDefaultNormalView;
		std::unique_ptr<TextureResource> myWhiteSquare;
	};
}
