/*
 * Drives a graphics state stack against a recording device and checks which context calls it
 * makes, with which objects and which bytes. The fixture runs Init and sets its calls aside; a
 * test then changes the state, applies it and takes the recorded calls, so each list holds what
 * was sent since the previous take. State objects are checked through the descriptions they were
 * made with, and constant buffers through the bytes written at fixed offsets. Pushing, popping,
 * starting a frame and failing uploads are checked through the same recorded lists and the stack's
 * own getters.
 */
#include "Engine/brin/graphics/GraphicsStateStack.h"

#include "Engine/brin/graphics/ShaderConstants.h"

#include "AssertionCatcher.h"
#include "RecordingDevice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using Vesk::BlendState;
using Vesk::DepthStencilState;
using Vesk::GraphicsStateStack;
using Vesk::RasterizerState;
using Vesk::SamplerAddressMode;
using Vesk::SamplerFilter;

namespace
{
	std::vector<std::string> NamesOf(const std::vector<RecordingDevice::Call>& someCalls)
	{
		std::vector<std::string> names;
		for (const RecordingDevice::Call& call : someCalls)
		{
			names.push_back(call.name);
		}
		return names;
	}

	// Returns the first call of that name, or null if there is none. The pointer refers into the
	// given vector, so it is valid only while that vector lives unchanged.
	const RecordingDevice::Call* Find(const std::vector<RecordingDevice::Call>& someCalls, const std::string& aName)
	{
		for (const RecordingDevice::Call& call : someCalls)
		{
			if (call.name == aName)
			{
				return &call;
			}
		}
		return nullptr;
	}

	template <typename T>
	T ReadAt(const RecordingDevice::Call& aWrite, std::size_t anOffset)
	{
		// Copying byte by byte avoids reading a T through a byte pointer, which alignment and
		// aliasing rules forbid. The offset plus the size of T must stay within the recorded
		// bytes.
		T value{};
		std::memcpy(&value, aWrite.bytes.data() + anOffset, sizeof(T));
		return value;
	}

	// Only x varies, which is how the tests tell cameras apart. The near plane 0.1 and far plane
	// 50 are the values the upload test expects to find in the buffer.
	Vesk::Camera MakeCamera(float anX)
	{
		Vesk::Camera camera;
		camera.SetPerspectiveProjection(90.0f, { 4.0f, 3.0f }, 0.1f, 50.0f);
		camera.SetPosition({ anX, 2.0f, 3.0f });
		return camera;
	}
}

class GraphicsStateStackTest : public testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(myStack.Init());
		// Taking the calls here empties the recorder, so Init's own traffic cannot show up in the
		// lists the tests compare.
		myInitCalls = myDevice.TakeCalls();
	}

	// The calls one apply makes after the change.
	std::vector<RecordingDevice::Call> ApplyAfter(const std::function<void(GraphicsStateStack&)>& aChange)
	{
		aChange(myStack);
		myStack.ApplyState(false);
		return myDevice.TakeCalls();
	}

	// The device must be declared before the stack: members are built in order and destroyed in
	// reverse, so the engine's device statics are set before the stack exists and stay set until
	// it is gone.
	RecordingDevice myDevice;
	GraphicsStateStack myStack;
	std::vector<RecordingDevice::Call> myInitCalls;
};

TEST_F(GraphicsStateStackTest, InitSendsTheFreshStateAndBindsTheSharedBuffers)
{
	const RecordingDevice::Call* blend = Find(myInitCalls, "OMSetBlendState");
	ASSERT_NE(blend, nullptr);
	const D3D11_RENDER_TARGET_BLEND_DESC target = DescribeBlend(blend->objects[0]).RenderTarget[0];
	EXPECT_TRUE(target.BlendEnable);
	EXPECT_EQ(target.DestBlend, D3D11_BLEND_INV_SRC_ALPHA);
	EXPECT_EQ(target.BlendOpAlpha, D3D11_BLEND_OP_MAX);

	const RecordingDevice::Call* depth = Find(myInitCalls, "OMSetDepthStencilState");
	ASSERT_NE(depth, nullptr);
	EXPECT_EQ(depth->objects[0], nullptr) << "read-write depth is the device default";

	const RecordingDevice::Call* rasterizer = Find(myInitCalls, "RSSetState");
	ASSERT_NE(rasterizer, nullptr);
	EXPECT_EQ(DescribeRasterizer(rasterizer->objects[0]).CullMode, D3D11_CULL_BACK);
	EXPECT_EQ(DescribeRasterizer(rasterizer->objects[0]).FillMode, D3D11_FILL_SOLID);

	const RecordingDevice::Call* samplers = Find(myInitCalls, "PSSetSamplers");
	ASSERT_NE(samplers, nullptr);
	// One call fills two sampler slots: the first has the selected wrap addressing, the second the
	// mirror addressing.
	ASSERT_EQ(samplers->objects.size(), 2u);
	EXPECT_EQ(DescribeSampler(samplers->objects[0]).Filter, D3D11_FILTER_MIN_MAG_MIP_LINEAR);
	EXPECT_EQ(DescribeSampler(samplers->objects[0]).AddressU, D3D11_TEXTURE_ADDRESS_WRAP);
	EXPECT_EQ(DescribeSampler(samplers->objects[1]).AddressU, D3D11_TEXTURE_ADDRESS_MIRROR);

	for (const char* stage : { "VSSetConstantBuffers", "PSSetConstantBuffers" })
	{
		const RecordingDevice::Call* buffers = Find(myInitCalls, stage);
		ASSERT_NE(buffers, nullptr) << stage;
		EXPECT_EQ(buffers->slot, 0u);
		ASSERT_EQ(buffers->objects.size(), 4u);
		// Indexed by register, b0 to b3. Both shader stages must get the same four sizes, each a
		// multiple of 16 bytes as Direct3D 11 requires of constant buffers.
		const UINT sizes[] = { 32, 176, 448, 32 };
		for (std::size_t slot = 0; slot < 4; ++slot)
		{
			EXPECT_EQ(BufferSize(buffers->objects[slot]), sizes[slot]) << stage << " b" << slot;
		}
	}
	EXPECT_EQ(myStack.GetState().myBlendState, BlendState::AlphaBlend);
}

TEST_F(GraphicsStateStackTest, OnlyWhatChangedReachesTheDevice)
{
	struct Case
	{
		const char* name;
		std::function<void(GraphicsStateStack&)> change;
		std::vector<std::string> calls;
	};
	// The cases share one stack and build on each other, so their order matters. "same blend
	// again" passes because AlphaBlend is still the fresh value; after the "blend" case it would
	// be a change and send a call. Setting an equal blend state sends nothing, whereas setting an
	// equal camera still writes its buffer.
	const Case cases[] = {
		{ "nothing", [](GraphicsStateStack&) {}, {} },
		{ "same blend again", [](GraphicsStateStack& aStack) { aStack.SetBlendState(BlendState::AlphaBlend); }, {} },
		{ "blend", [](GraphicsStateStack& aStack) { aStack.SetBlendState(BlendState::AdditiveBlend); }, { "OMSetBlendState" } },
		{ "depth", [](GraphicsStateStack& aStack) { aStack.SetDepthStencilState(DepthStencilState::ReadOnly); },
			{ "OMSetDepthStencilState" } },
		{ "rasterizer", [](GraphicsStateStack& aStack) { aStack.SetRasterizerState(RasterizerState::Wireframe); },
			{ "RSSetState" } },
		{ "sampler", [](GraphicsStateStack& aStack) { aStack.SetSamplerState(SamplerFilter::Point, SamplerAddressMode::Clamp); },
			{ "PSSetSamplers" } },
		{ "custom value", [](GraphicsStateStack& aStack) { aStack.SetCustomValue(2.0f); }, { "Write" } },
		{ "camera", [](GraphicsStateStack& aStack) { aStack.SetCamera(MakeCamera(1.0f)); }, { "Write" } },
		{ "the same camera again", [](GraphicsStateStack& aStack) { aStack.SetCamera(aStack.GetCamera()); }, { "Write" } },
		{ "blend and rasterizer",
			[](GraphicsStateStack& aStack)
			{
				aStack.SetBlendState(BlendState::Disabled);
				aStack.SetRasterizerState(RasterizerState::NoFaceCulling);
			},
			{ "OMSetBlendState", "RSSetState" } },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_EQ(NamesOf(ApplyAfter(testCase.change)), testCase.calls) << testCase.name;
	}
}

TEST_F(GraphicsStateStackTest, UploadsLandAtTheShadersOffsets)
{
	const std::vector<RecordingDevice::Call> custom = ApplyAfter([](GraphicsStateStack& aStack) { aStack.SetCustomValue(2.5f); });
	ASSERT_EQ(custom.size(), 1u);
	EXPECT_EQ(BufferSize(custom[0].objects[0]), 32u);
	// The custom value lies behind the first 16 bytes of its 32-byte buffer.
	EXPECT_EQ(ReadAt<float>(custom[0], 16), 2.5f);

	const Vesk::Camera camera = MakeCamera(7.0f);
	const std::vector<RecordingDevice::Call> uploads = ApplyAfter([&](GraphicsStateStack& aStack) { aStack.SetCamera(camera); });
	ASSERT_EQ(uploads.size(), 1u);
	EXPECT_EQ(BufferSize(uploads[0].objects[0]), 176u);
	// A 4x4 float matrix takes 64 bytes, so the projection begins at 64 and the position at 128,
	// after two matrices. Element (1, 1) is compared with the projection's first float, so the
	// matrix indices count from one.
	EXPECT_EQ(ReadAt<float>(uploads[0], 64), camera.myProjection(1, 1));
	EXPECT_EQ(ReadAt<float>(uploads[0], 128), 7.0f);
	EXPECT_EQ(ReadAt<float>(uploads[0], 160), 0.1f);
	EXPECT_EQ(ReadAt<float>(uploads[0], 164), 50.0f);
}

TEST_F(GraphicsStateStackTest, LastSamplerOfTheTableLeavesTheSecondSlotEmpty)
{
	const std::vector<RecordingDevice::Call> calls =
		ApplyAfter([](GraphicsStateStack& aStack) { aStack.SetSamplerState(SamplerFilter::Trilinear, SamplerAddressMode::Mirror); });
	ASSERT_EQ(calls.size(), 1u);
	ASSERT_EQ(calls[0].objects.size(), 2u);
	EXPECT_EQ(DescribeSampler(calls[0].objects[0]).Filter, D3D11_FILTER_MIN_MAG_MIP_LINEAR);
	EXPECT_EQ(DescribeSampler(calls[0].objects[0]).AddressU, D3D11_TEXTURE_ADDRESS_MIRROR);
	// The second slot is expected as an explicit null, so the call still covers two slots when no
	// further sampler follows.
	EXPECT_EQ(calls[0].objects[1], nullptr);
}

TEST_F(GraphicsStateStackTest, PopRestoresWhatThePushedStateChanged)
{
	const Vesk::Camera camera = MakeCamera(3.0f);
	myStack.SetCamera(camera);
	myStack.ApplyState(false);
	// The first camera is on the device by now; its upload is dropped so that the final list shows
	// the effect of the pop alone.
	myDevice.TakeCalls();

	myStack.Push();
	myStack.SetCamera(MakeCamera(-40.0f));
	myStack.SetBlendState(BlendState::AdditiveBlend);
	// Applying the pushed state puts its blend and camera on the device, which gives the pop
	// something to undo there.
	myStack.ApplyState(false);
	myDevice.TakeCalls();
	myStack.Pop();

	const std::vector<RecordingDevice::Call> calls = ApplyAfter([](GraphicsStateStack&) {});
	// The blend call precedes the buffer write although the camera was set first: the order comes
	// from the apply, not from the order of the setters. The rasterizer and sampler were not
	// touched and must not appear.
	EXPECT_EQ(NamesOf(calls), (std::vector<std::string>{ "OMSetBlendState", "Write" }));
	EXPECT_EQ(DescribeBlend(calls[0].objects[0]).RenderTarget[0].DestBlend, D3D11_BLEND_INV_SRC_ALPHA);
	EXPECT_EQ(ReadAt<float>(calls[1], 128), 3.0f) << "the restored camera is uploaded";
	EXPECT_EQ(myStack.GetCamera().myTransform.GetPosition().x, 3.0f);
}

TEST_F(GraphicsStateStackTest, TheLastStateIsNeverPopped)
{
	// A value other than the fresh AlphaBlend makes it visible if the refused pop removed or reset
	// the state.
	myStack.SetBlendState(BlendState::Disabled);
	EXPECT_ASSERTION(myStack.Pop(), "myRenderStateStack.size() > 1");
	EXPECT_EQ(myStack.GetState().myBlendState, BlendState::Disabled);
}

TEST_F(GraphicsStateStackTest, BeginFrameWantsEveryPushPoppedAndResetsTheState)
{
	// With one push outstanding the stack holds two states, which BeginFrame must reject. The pop
	// brings it back to one for the rest of the test.
	myStack.Push();
	EXPECT_ASSERTION(myStack.BeginFrame(), "myRenderStateStack.size() == 1");
	myStack.Pop();

	myStack.SetBlendState(BlendState::Disabled);
	myStack.SetSamplerState(SamplerFilter::Point, SamplerAddressMode::Clamp);
	// There is no ApplyState here, so the calls taken next are those BeginFrame makes itself.
	myStack.BeginFrame();
	const std::vector<RecordingDevice::Call> calls = myDevice.TakeCalls();
	ASSERT_FALSE(calls.empty());
	EXPECT_EQ(calls[0].name, "Write");
	EXPECT_EQ(BufferSize(calls[0].objects[0]), 32u) << "the frame buffer comes first";
	EXPECT_NE(Find(calls, "VSSetConstantBuffers"), nullptr) << "everything is sent again";
	EXPECT_EQ(myStack.GetState().myBlendState, BlendState::AlphaBlend);
	EXPECT_EQ(myStack.GetState().mySamplerFilter, SamplerFilter::Trilinear);
	EXPECT_EQ(myStack.GetState().mySamplerAddressMode, SamplerAddressMode::Wrap);
}

TEST_F(GraphicsStateStackTest, AFailedUploadIsTriedAgainOnTheNextApply)
{
	myDevice.FailMaps(true);
	// The recorder logs a write on Unmap, so a failed Map leaves no call behind.
	EXPECT_TRUE(ApplyAfter([](GraphicsStateStack& aStack) { aStack.SetCustomValue(4.0f); }).empty());

	myDevice.FailMaps(false);
	// Nothing is changed before this apply; the write can come only from the upload still pending
	// after the failure.
	const std::vector<RecordingDevice::Call> calls = ApplyAfter([](GraphicsStateStack&) {});
	ASSERT_EQ(NamesOf(calls), std::vector<std::string>{ "Write" });
	EXPECT_EQ(ReadAt<float>(calls[0], 16), 4.0f);

	myDevice.FailMaps(true);
	myStack.SetBlendState(BlendState::Disabled);
	// The frame buffer cannot be mapped, so the state must keep Disabled instead of going back to
	// AlphaBlend.
	myStack.BeginFrame();
	EXPECT_EQ(myStack.GetState().myBlendState, BlendState::Disabled) << "no frame buffer, no reset";
}
