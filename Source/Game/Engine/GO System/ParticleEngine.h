#pragma once

#include "Game/Engine/GO System/Particle.h"

#include <memory>
#include <vector>

class ParticleSystem;

// The pool of every live particle, in emission order, which is also their draw order.
class ParticleEngine
{
public:
	using EmissionParameters = Particle::Start;

	ParticleEngine();
	~ParticleEngine();
	ParticleEngine(const ParticleEngine&) = delete;
	ParticleEngine& operator=(const ParticleEngine&) = delete;

	static ParticleEngine* GetInstance();
	// Does nothing while no ParticleEngine exists.
	static void Emit(const std::shared_ptr<const ParticleSystem>& anEmitter, const EmissionParameters& someParameters);
	// Destroys every live particle; does nothing while no ParticleEngine exists.
	static void Clear();

	// Ages, moves and turns every particle, then drops the dead ones, keeping the others' order.
	void Update();
	// Appends one world sprite per live particle to the render buffer.
	void Render();
	int GetParticleCount() const;
	const std::vector<Particle>& GetParticles() const;

private:
	static constexpr std::size_t ourReservedParticles = 1000;
	static ParticleEngine* ourInstance;

	std::vector<Particle> myParticles;
};
