/*
 * Connects a ParticleEmitter to the scene graph. update() steps the emitter in the frame chosen by
 * birthFrame(), visit() records the parent's transform, and draw() turns the living particles into
 * quads in the matching current frame. The position type must be treated alike in birthFrame() and
 * draw(), because the two transforms together carry a particle to window coordinates.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/ParticleFileCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

namespace kite {

// The seed comes from the shared random source, so systems with the same config do not all draw
// the same sequence.
ParticleSystem::ParticleSystem() : m_emitter(ParticleConfig{}, Random::shared().nextU32()) {}

ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture2D* texture)
{
    auto* system = makeAutoreleased<ParticleSystem>();
    return system->initWithConfig(config, texture) ? system : nullptr;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture2D* texture)
{
    if (!Node::init())
        return false;
    // The config goes in before the reset, so the emission that starts at time 0 already follows
    // it.
    m_emitter.setConfig(config);
    m_emitter.reset();
    m_blendMode = config.blendMode();
    setTexture(texture);
    setPosition(config.sourcePosition);
    // The emitter is a point: anchors and content size play no part.
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({});
    scheduleUpdate();
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture)
{
    m_texture = texture;
    m_useDefaultTexture = texture == nullptr;
}

// The part of the transform fixed at birth; draw() supplies the rest. Free fixes the whole path to
// the window, so moving the node later leaves old particles behind. Relative fixes the path to the
// parent, so they follow the parent but not the node. Grouped fixes nothing, so they follow both.
AffineTransform ParticleSystem::birthFrame() const
{
    switch (getConfig().positionType) {
    case PositionType::Free:
        return nodeToWorldTransform();
    case PositionType::Relative:
        return nodeToParentTransform();
    case PositionType::Grouped:
        break;
    }
    return AffineTransform::identity();
}

void ParticleSystem::update(float dt)
{
    m_emitter.update(dt, birthFrame());
    // Tested after the step, so the update in which the last particle dies can also remove the
    // system.
    if (m_autoRemoveOnFinish && m_emitter.isFinished() && getParent()) {
        // Keep this object alive to the end of the frame: the scheduler is still inside our update.
        retain();
        autorelease();
        removeFromParent(true);
    }
}

void ParticleSystem::visit(Renderer& renderer, const AffineTransform& parentToWorld)
{
    // Stored before Node::visit, because draw() receives just the node's own transform and needs
    // the parent's for relative particles.
    m_parentToWorld = parentToWorld;
    Node::visit(renderer, parentToWorld);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    if (m_emitter.particleCount() == 0)
        return;
    Texture2D* texture = m_useDefaultTexture ? ParticleFileCache::shared().dotTexture() : m_texture.get();
    if (!texture || !texture->valid())
        return;
    AffineTransform current = AffineTransform::identity();
    switch (getConfig().positionType) {
    case PositionType::Free:
        break; // born in window coordinates
    case PositionType::Relative:
        current = m_parentToWorld;
        break;
    case PositionType::Grouped:
        current = nodeToWorld;
        break;
    }
    const Color3B color = getDisplayedColor();
    // Bytes become factors from 0 to 1, so an opacity of 51 multiplies particle alpha by 0.2.
    const Color4F tint{color.r / 255.f, color.g / 255.f, color.b / 255.f, getDisplayedOpacity() / 255.f};
    m_emitter.forEachQuad(current, tint,
                          [&](const Renderer::Quad& quad) { renderer.drawQuad(texture, quad, m_blendMode); });
}

void ParticleSystem::dumpExtra(nlohmann::json& out) const
{
    if (!m_file.empty())
        out["file"] = m_file;
}

} // namespace kite
