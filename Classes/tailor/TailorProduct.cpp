/*
 * Hands out autoreleased garment records whose picture request gives a fresh blank sprite,
 * whatever the numbers say.
 */
#include "tailor/TailorProduct.h"

#include "engine/draw/Sprite.h"

TailorProduct* TailorProduct::create() {
    auto* product = new TailorProduct();
    product->autorelease();
    return product;
}

TailorProduct::~TailorProduct() = default;

engine::Sprite* TailorProduct::getProduct() const {
    return engine::Sprite::create();
}
