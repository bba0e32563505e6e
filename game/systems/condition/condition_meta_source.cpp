/*
 * Defines the one static slot through which conditions find the meta source.
 */
#include "game/systems/condition/condition_meta_source.h"

eng::Instance<ConditionMetaSource> ConditionMetaSource::current;
