#pragma once

// Stand-in: only what the scene switch calls until the particle system is built.
class ParticleEngine
{
public:
	ParticleEngine();
	~ParticleEngine();
	ParticleEngine(const ParticleEngine&) = delete;
	ParticleEngine& operator=(const ParticleEngine&) = delete;

	// Destroys every live particle; does nothing while no ParticleEngine exists.
	static void Clear();

private:
	static ParticleEngine* ourInstance;
};
