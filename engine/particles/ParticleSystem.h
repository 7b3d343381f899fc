#pragma once

// A particle system in the scene graph: a node that runs a ParticleEmitter every frame while it
// is in the running scene and draws the particles through the sprite batch, all with one texture
// and one blend mode. The node's position is the emitter; its rotation and scale turn and scale
// the emission (free and relative particles keep the frame they were born in). The content size
// stays zero. Particle files are read by ParticleSystemQuad; the snow preset is ParticleSnow.
//
// Ownership: the system retains its texture. With auto-removal on, a system that has stopped
// emitting and has no particle left removes itself from its parent (it then lives to the end of
// the frame), so short-lived sparkles do not cost a frame for ever.

#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"

#include <string>

namespace kite {

class Texture2D;

class ParticleSystem : public Node {
public:
    // A system described by `config`, drawing with `texture` (null: a soft white dot).
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture2D* texture = nullptr);
    bool initWithConfig(const ParticleConfig& config, Texture2D* texture);

    // Retained; null: the soft white dot. An invalid texture (a missing picture) draws nothing.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    void setBlendMode(BlendMode mode) { m_blendMode = mode; }
    BlendMode getBlendMode() const { return m_blendMode; }
    bool isBlendAdditive() const { return m_blendMode == BlendMode::Additive; }

    void setAutoRemoveOnFinish(bool remove) { m_autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }

    // Emission control.
    void stopSystem() { m_emitter.stop(); }
    void resetSystem() { m_emitter.reset(); }
    bool isActive() const { return m_emitter.isActive(); }
    // Stopped and empty.
    bool isFinished() const { return m_emitter.isFinished(); }
    std::size_t getParticleCount() const { return m_emitter.particleCount(); }
    // Seconds of emission; -1 emits for ever.
    void setDuration(float seconds) { m_emitter.setDuration(seconds); }
    float getDuration() const { return m_emitter.config().duration; }
    // Capped at ParticleConfig::kMaxParticles.
    void setTotalParticles(int total) { m_emitter.setTotalParticles(total); }
    int getTotalParticles() const { return m_emitter.config().totalParticles; }

    // Description values; changes apply to particles born afterwards.
    const ParticleConfig& getConfig() const { return m_emitter.config(); }
    void setConfig(const ParticleConfig& config) { m_emitter.setConfig(config); }
    void setGravity(Vec2 gravity) { edit().gravity = gravity; }
    Vec2 getGravity() const { return getConfig().gravity; }
    void setEmissionRate(float perSecond) { edit().emissionRate = perSecond > 0.f ? perSecond : 0.f; }
    float getEmissionRate() const { return getConfig().effectiveEmissionRate(); }
    void setLife(float seconds) { edit().life = seconds; }
    void setLifeVar(float seconds) { edit().lifeVar = seconds; }
    void setSpeed(float speed) { edit().speed = speed; }
    void setSpeedVar(float speed) { edit().speedVar = speed; }
    void setAngle(float degrees) { edit().angle = degrees; }
    void setAngleVar(float degrees) { edit().angleVar = degrees; }
    void setPosVar(Vec2 spread) { edit().posVar = spread; }
    void setStartSize(float size) { edit().startSize = size; }
    void setStartSizeVar(float size) { edit().startSizeVar = size; }
    void setEndSize(float size) { edit().endSize = size; }
    void setEndSizeVar(float size) { edit().endSizeVar = size; }
    void setStartColor(Color4F color) { edit().startColor = color; }
    void setEndColor(Color4F color) { edit().endColor = color; }
    void setPositionType(PositionType type) { edit().positionType = type; }
    PositionType getPositionType() const { return getConfig().positionType; }

    const ParticleEmitter& emitter() const { return m_emitter; }

    // The bare name of the particle file, empty for presets.
    const std::string& file() const { return m_file; }

    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    const char* typeName() const override { return "ParticleSystem"; }
    void dumpExtra(nlohmann::json& out) const override;

    ParticleSystem();

protected:
    ~ParticleSystem() override;

    void setFile(std::string file) { m_file = std::move(file); }
    ParticleConfig& edit() { return m_emitter.editConfig(); }

private:
    AffineTransform birthFrame() const;

    ParticleEmitter m_emitter;
    RefPtr<Texture2D> m_texture;
    bool m_useDefaultTexture = true;
    BlendMode m_blendMode = BlendMode::Alpha;
    bool m_autoRemoveOnFinish = false;
    AffineTransform m_parentToWorld;
    std::string m_file;
};

} // namespace kite
