#pragma once

namespace Platform
{
	// Turns the scissor test off for its lifetime, for the operations Direct3D never scissors
	// (clears, presenting). Render thread only.
	class ScissorSuspension
	{
	public:
		ScissorSuspension();
		~ScissorSuspension();
		ScissorSuspension(const ScissorSuspension&) = delete;
		ScissorSuspension& operator=(const ScissorSuspension&) = delete;

	private:
		bool myWasEnabled;
	};
}
