#pragma once

// Stand-in: only what the scene switch and the game world call until the particle system is built.
class ParticleEngine
{
public:
	ParticleEngine();
	~ParticleEngine();
	ParticleEngine(const ParticleEngine&) = delete;
	ParticleEngine& operator=(const ParticleEngine&) = delete;

	// Destroys every live particle; does nothing while no ParticleEngine exists.
	static void Clear();

	void Update();
	// Appends one world sprite per live particle to the render buffer.
	void Render();
	int GetParticleCount() const;

private:
	static ParticleEngine* ourInstance;
};
