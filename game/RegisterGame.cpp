/*
 * Makes the game's own classes known to the engine, once per process. Each component class goes
 * into the engine's type registry by an Add call that carries only the type. A lint function for
 * the advert settings, the resource folders, the screens' listener for puzzle events, the beat and
 * rooms parts and the start scene are added as well. Apart from the guard at the top the work is a
 * straight list with no conditions, so what it adds does not vary with platform or command line.
 */
#include "game/RegisterGame.h"

#include "engine/core/TypeInfo.h"
#include "game/meta/SoundManager.h"
#include "game/meta/SpecialEventController.h"
#include "game/puzzle/BackgroundCover.h"
#include "game/puzzle/BackgroundFollow.h"
#include "game/puzzle/Balance.h"
#include "game/puzzle/CameraFollow.h"
#include "game/puzzle/CameraUI.h"
#include "game/puzzle/CameraViewportHandle.h"
#include "game/puzzle/FinishBand.h"
#include "game/puzzle/GroundSkirt.h"
#include "game/puzzle/LevelFrame.h"
#include "game/puzzle/Feature.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/HandNode.h"
#include "game/puzzle/HandTutorial.h"
#include "game/puzzle/HandlerTab.h"
#include "game/puzzle/IgnoreCollision.h"
#include "game/puzzle/Items.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/LineUpdate.h"
#include "game/puzzle/LinkLineMove.h"
#include "game/puzzle/Node.h"
#include "game/puzzle/ObjectCheck.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PlayEvents.h"
#include "game/puzzle/PlayerView.h"
#include "game/PuzzleScene.h"
#include "game/puzzle/Rope.h"
#include "game/puzzle/Sensor.h"
#include "game/puzzle/Test.h"
#include "game/screens/ScreenPlayEvents.h"
#include "game/services/IAPManager.h"
#include "game/services/CrossAdsManager.h"
#include "engine/resources/Resources.h"
#include "game/services/AdmobMediation.h"
#include "game/services/CrossAdsPanel.h"
#include "game/services/AdsManager.h"
#include "game/services/AdsSettings.h"
#include "game/services/IronSourceMediation.h"
#include "game/services/MAXMediation.h"
#include "game/services/VendorAdsBackup.h"
#include "game/services/ServicesManager.h"
#include "game/services/Bridge.h"
#include "game/objects/ScaleObject.h"
#include "game/objects/FeatureEnd.h"
#include "game/objects/EffectComplete.h"
#include "game/objects/ItemPiece.h"
#include "game/objects/TrapNative.h"
#include "game/objects/FeatureSwith.h"
#include "game/objects/TrapSercurity.h"
#include "game/objects/TrapSnowBall.h"
#include "game/objects/TrapNormal2.h"
#include "game/objects/TrapPolice2.h"
#include "game/objects/TrapSpider.h"
#include "game/objects/TrapPolice.h"
#include "game/objects/MovePosition.h"
#include "game/objects/TrapNormal.h"
#include "game/objects/TrapTheft.h"
#include "game/objects/TrapSpring.h"
#include "game/objects/TrapSnowBoy.h"
#include "game/objects/Stone.h"
#include "game/objects/TrapBoxing.h"
#include "game/objects/CoinHandler.h"
#include "game/objects/TrapBoom.h"
#include "game/objects/SetAnimationName.h"
#include "game/objects/TrapMeteorite.h"
#include "game/objects/DelayAnimation.h"
#include "game/objects/MoveObject.h"
#include "game/objects/FeatureRay.h"
#include "game/objects/CircularPath.h"
#include "game/objects/Trap.h"
#include "game/objects/GroupHander.h"
#include "game/objects/StartHander.h"
#include "game/objects/ItemStarGroup.h"
#include "game/objects/TrapGirl.h"
#include "game/objects/ItemGroup.h"
#include "game/objects/MoveAround.h"
#include "game/objects/FeatureOnOff.h"
#include "game/objects/Enemy.h"
#include "game/objects/TrapBird.h"
#include "game/objects/ObjectFollow.h"
#include "game/objects/TrapHive.h"
#include "game/objects/TrapFather.h"
#include "game/objects/FixAngle.h"
#include "game/objects/TrapEnemy.h"
#include "game/objects/ItemNormal.h"
#include "game/objects/BirdLayEggs.h"
#include "game/objects/MoveBoom.h"
#include "game/objects/TrapTeacher.h"
#include "game/objects/TrapLazer.h"
#include "game/objects/TrapFire.h"
#include "game/objects/FxPlayer.h"
#include "game/objects/TrapDracula.h"
#include "game/objects/TrapView.h"
#include "game/objects/FeatureCamera.h"
#include "game/objects/TrapEggs.h"
#include "game/objects/TrapSawBlade.h"
#include "game/objects/BalloonHandle.h"
#include "game/objects/ItemCoinGroup.h"
#include "game/shared/CanvasScalerControl.h"
#include "game/shared/ScaleScreen.h"
#include "game/widgets/BaseButton.h"
#include "game/widgets/BasePopup.h"
#include "game/widgets/ButtonEffect.h"
#include "game/shop/BonusPopup.h"
#include "game/coins/CoinContainer.h"
#include "game/menu/ComingSoonPopup.h"
#include "game/rewards/DailyPopup.h"
#include "game/rewards/DailyRewardController.h"
#include "game/rewards/DailyRewardItem.h"
#include "game/coins/FlyViewManager.h"
#include "game/shop/GifPopup.h"
#include "game/shop/ItemArms.h"
#include "game/shop/ItemHandShop.h"
#include "game/shop/ItemRound.h"
#include "game/shop/ItemShop.h"
#include "game/shop/ItemSpecialLevel.h"
#include "game/shop/ItemThemeShop.h"
#include "game/coins/ObjFly.h"
#include "game/shop/OptimalChoicePopup.h"
#include "game/shop/ShopCoinPopup.h"
#include "game/shop/ShopPopup.h"
#include "game/results/PopupWin.h"
#include "game/hud/GamePlay.h"
#include "game/levelselect/LevelCellView.h"
#include "game/levelselect/LevelRowCellView.h"
#include "game/levelselect/CrossAdsCellView.h"
#include "game/levelselect/ListLevel.h"
#include "game/menu/LoadingScreen.h"
#include "game/widgets/BannerInset.h"
#include "game/rewards/LuckySpin.h"
#include "game/menu/MainMenu.h"
#include "game/widgets/MRecSlot.h"
#include "game/results/WinAdvertLayout.h"
#include "game/menu/MenuAdvertPlace.h"
#include "game/widgets/CrossAdsEvent.h"
#include "game/widgets/PriceTag.h"
#include "game/menu/NoInternetPopup.h"
#include "game/menu/PopupSetting.h"
#include "game/results/RateController.h"
#include "game/results/RatePopup.h"
#include "game/widgets/TweenAnimation.h"
#include "game/widgets/UIToggle.h"
#include "game/results/RevivePopup.h"
#include "game/screens/UIController.h"
#include "game/shop/UnlockRandomItem.h"
#include "game/results/WinPopup.h"

// A new component needs its header above and its Add line below. Add is a template over the class,
// so a missing header normally stops the build. A missing Add line is the quieter mistake:
// everything compiles, and the class is simply not added by this function.
void RegisterGame() {
    static bool done = false;
    if (done) return;
    // The flag is set before the work, so a call arriving while the list is still running returns
    // at once instead of adding the types again. It is never cleared, so the list cannot be run
    // afresh later in the same process.
    done = true;

    // Component types, by the names prefabs and levels use.
    // meta
    eng::TypeRegistry::Add<SoundManager>();
    // The registered name is not given here; it comes with the type. The beat components show one
    // way: GLOAM_DEFINE_COMPONENT_AS ties BeatAutoPlay to "VamboMusicBeat.BeatAutoPlay". Before
    // renaming a class, look at its own definition to see whether the name that data refers to
    // changes with it.
    eng::TypeRegistry::Add<SpecialEventController>();
    // puzzle
    eng::TypeRegistry::Add<Node>();
    // Node and Level are the puzzle's classes from game/puzzle. The engine has an eng::Node and
    // the beat mode a Level of its own, so a using directive for either namespace here could make
    // these bare names ambiguous.
    eng::TypeRegistry::Add<Level>();
    eng::TypeRegistry::Add<Feature>();
    eng::TypeRegistry::Add<Items>();
    eng::TypeRegistry::Add<Sensor>();
    eng::TypeRegistry::Add<Test>();
    eng::TypeRegistry::Add<Balance>();
    eng::TypeRegistry::Add<ObjectCheck>();
    eng::TypeRegistry::Add<IgnoreCollision>();
    eng::TypeRegistry::Add<HandNode>();
    eng::TypeRegistry::Add<HandController>();
    eng::TypeRegistry::Add<HandlerTab>();
    eng::TypeRegistry::Add<HandTutorial>();
    eng::TypeRegistry::Add<PlayerController>();
    eng::TypeRegistry::Add<PlayerView>();
    eng::TypeRegistry::Add<Rope>();
    eng::TypeRegistry::Add<LineUpdate>();
    eng::TypeRegistry::Add<LinkLineMove>();
    eng::TypeRegistry::Add<CameraFollow>();
    eng::TypeRegistry::Add<CameraUI>();
    eng::TypeRegistry::Add<CameraViewportHandle>();
    eng::TypeRegistry::Add<LevelFrame>();
    eng::TypeRegistry::Add<GroundSkirt>();
    eng::TypeRegistry::Add<FinishBand>();
    eng::TypeRegistry::Add<BackgroundCover>();
    eng::TypeRegistry::Add<BackgroundFollow>();
    // This is the controller from game/puzzle/GameController.h. The beat mode has a class of the
    // same name inside VamboMusicBeat, which this line does not add.
    eng::TypeRegistry::Add<GameController>();
    // objects: traps, collectibles, switches, movers
    eng::TypeRegistry::Add<ScaleObject>();
    eng::TypeRegistry::Add<FeatureEnd>();
    eng::TypeRegistry::Add<EffectComplete>();
    eng::TypeRegistry::Add<ItemPiece>();
    eng::TypeRegistry::Add<TrapNative>();
    // FeatureSwith is the class's real name in C++, as are TrapSercurity, GroupHander and
    // StartHander below. A respelling has to change the class and each use together, and the
    // compiler cannot check any prefab or level that holds the old name as data.
    eng::TypeRegistry::Add<FeatureSwith>();
    eng::TypeRegistry::Add<TrapSercurity>();
    eng::TypeRegistry::Add<TrapSnowBall>();
    // TrapNormal2 and TrapPolice2 are types of their own beside TrapNormal and TrapPolice, not
    // other names for them. All four have an Add line, and none of these lines stands in for
    // another.
    eng::TypeRegistry::Add<TrapNormal2>();
    eng::TypeRegistry::Add<TrapPolice2>();
    eng::TypeRegistry::Add<TrapSpider>();
    eng::TypeRegistry::Add<TrapPolice>();
    eng::TypeRegistry::Add<MovePosition>();
    eng::TypeRegistry::Add<TrapNormal>();
    eng::TypeRegistry::Add<TrapTheft>();
    eng::TypeRegistry::Add<TrapSpring>();
    eng::TypeRegistry::Add<TrapSnowBoy>();
    eng::TypeRegistry::Add<Stone>();
    eng::TypeRegistry::Add<TrapBoxing>();
    eng::TypeRegistry::Add<CoinHandler>();
    eng::TypeRegistry::Add<TrapBoom>();
    eng::TypeRegistry::Add<SetAnimationName>();
    eng::TypeRegistry::Add<TrapMeteorite>();
    eng::TypeRegistry::Add<DelayAnimation>();
    eng::TypeRegistry::Add<MoveObject>();
    eng::TypeRegistry::Add<FeatureRay>();
    eng::TypeRegistry::Add<CircularPath>();
    // The list keeps no order between general and specific types: Trap comes after TrapNormal and
    // TrapBoom but before TrapGirl and TrapFire.
    eng::TypeRegistry::Add<Trap>();
    eng::TypeRegistry::Add<GroupHander>();
    eng::TypeRegistry::Add<StartHander>();
    eng::TypeRegistry::Add<ItemStarGroup>();
    eng::TypeRegistry::Add<TrapGirl>();
    eng::TypeRegistry::Add<ItemGroup>();
    eng::TypeRegistry::Add<MoveAround>();
    eng::TypeRegistry::Add<FeatureOnOff>();
    eng::TypeRegistry::Add<Enemy>();
    eng::TypeRegistry::Add<TrapBird>();
    eng::TypeRegistry::Add<ObjectFollow>();
    eng::TypeRegistry::Add<TrapHive>();
    eng::TypeRegistry::Add<TrapFather>();
    eng::TypeRegistry::Add<FixAngle>();
    eng::TypeRegistry::Add<TrapEnemy>();
    eng::TypeRegistry::Add<ItemNormal>();
    eng::TypeRegistry::Add<BirdLayEggs>();
    eng::TypeRegistry::Add<MoveBoom>();
    eng::TypeRegistry::Add<TrapTeacher>();
    eng::TypeRegistry::Add<TrapLazer>();
    eng::TypeRegistry::Add<TrapFire>();
    eng::TypeRegistry::Add<FxPlayer>();
    eng::TypeRegistry::Add<TrapDracula>();
    eng::TypeRegistry::Add<TrapView>();
    eng::TypeRegistry::Add<FeatureCamera>();
    eng::TypeRegistry::Add<TrapEggs>();
    eng::TypeRegistry::Add<TrapSawBlade>();
    eng::TypeRegistry::Add<BalloonHandle>();
    eng::TypeRegistry::Add<ItemCoinGroup>();
    // services
    eng::TypeRegistry::Add<TALMIRO::IAPManager>();
    // The service classes are written with their namespace because this function has no using
    // directive for it. Bridge, at the end of the group, is the exception: it is named without
    // one, and the beat mode also calls it by its bare name.
    eng::TypeRegistry::Add<TALMIRO::CrossAdsManager>();
    eng::TypeRegistry::Add<TALMIRO::CrossAdsPanel>();
    eng::TypeRegistry::Add<TALMIRO::AdsManager>();
    // AdNetworkAdapter has no header named after it above, so its declaration arrives through
    // another include. Trimming service headers that look unused can therefore break this line.
    eng::TypeRegistry::Add<TALMIRO::AdNetworkAdapter>();
    eng::TypeRegistry::Add<TALMIRO::MAXMediation>();
    eng::TypeRegistry::Add<TALMIRO::IronSourceMediation>();
    eng::TypeRegistry::Add<TALMIRO::AdmobMediation>();
    eng::TypeRegistry::Add<TALMIRO::VendorAdsBackup>();
    // The advert networks' settings assets.
    eng::Resources::AddLintHook("advert settings", {".json"}, {"AdsSettings"}, TALMIRO::AdsSettings::Lint);
    eng::TypeRegistry::Add<TALMIRO::ServicesManager>();
    eng::TypeRegistry::Add<Bridge>();
    // ui
    eng::TypeRegistry::Add<UIController>();
    eng::TypeRegistry::Add<GamePlay>();
    eng::TypeRegistry::Add<WinPopup>();
    eng::TypeRegistry::Add<RevivePopup>();
    // The groups do not strictly follow the folders: UnlockRandomItem is declared in game/shop but
    // listed with the screens. Search for a type by name, not by group, before adding a line, so
    // that it is not added twice.
    eng::TypeRegistry::Add<UnlockRandomItem>();
    eng::TypeRegistry::Add<BasePopup>();
    eng::TypeRegistry::Add<BaseButton>();
    eng::TypeRegistry::Add<ButtonEffect>();
    eng::TypeRegistry::Add<UIToggle>();
    eng::TypeRegistry::Add<CanvasScalerControl>();
    eng::TypeRegistry::Add<ScaleScreen>();
    eng::TypeRegistry::Add<ComingSoonPopup>();
    eng::TypeRegistry::Add<NoInternetPopup>();
    eng::TypeRegistry::Add<LoadingScreen>();
    eng::TypeRegistry::Add<ListLevel>();
    eng::TypeRegistry::Add<LevelRowCellView>();
    eng::TypeRegistry::Add<LevelCellView>();
    eng::TypeRegistry::Add<CrossAdsCellView>();
    eng::TypeRegistry::Add<MainMenu>();
    eng::TypeRegistry::Add<DailyRewardItem>();
    eng::TypeRegistry::Add<DailyRewardController>();
    eng::TypeRegistry::Add<DailyPopup>();
    eng::TypeRegistry::Add<LuckySpin>();
    eng::TypeRegistry::Add<TweenAnimation>();
    eng::TypeRegistry::Add<PopupSetting>();
    eng::TypeRegistry::Add<RatePopup>();
    eng::TypeRegistry::Add<RateController>();
    // coins
    eng::TypeRegistry::Add<CoinContainer>();
    eng::TypeRegistry::Add<FlyViewManager>();
    eng::TypeRegistry::Add<ObjFly>();
    // The classes from game/coins end with ObjFly. From here to BannerInset the headers come from
    // the widgets, results and menu folders, although the lines share the coins heading.
    eng::TypeRegistry::Add<MRecSlot>();
    eng::TypeRegistry::Add<WinAdvertLayout>();
    eng::TypeRegistry::Add<MenuAdvertPlace>();
    eng::TypeRegistry::Add<CrossAdsEvent>();
    eng::TypeRegistry::Add<PriceTag>();
    eng::TypeRegistry::Add<BannerInset>();
    // the shop and the store packs
    eng::TypeRegistry::Add<ShopPopup>();
    eng::TypeRegistry::Add<ItemShop>();
    eng::TypeRegistry::Add<ItemHandShop>();
    eng::TypeRegistry::Add<ItemArms>();
    eng::TypeRegistry::Add<ItemThemeShop>();
    eng::TypeRegistry::Add<ItemSpecialLevel>();
    eng::TypeRegistry::Add<ItemRound>();
    eng::TypeRegistry::Add<GifPopup>();
    eng::TypeRegistry::Add<ShopCoinPopup>();
    eng::TypeRegistry::Add<BonusPopup>();
    eng::TypeRegistry::Add<OptimalChoicePopup>();
    // PopupWin and the WinPopup added further up are two classes, each with its own header in
    // game/results. Mixing them up still compiles, and would add one twice and the other not at
    // all.
    eng::TypeRegistry::Add<PopupWin>();

    RegisterGameResourceFolders();
    // The puzzle tells the screens what happens in play through this one door.
    PlayEvents::Set(&ScreenPlayEvents::Shared());
    // Beat components such as AlertShowAdsPopup and BeatAutoPlay have no Add line above, because
    // the beat mode registers apart. Their names start with "VamboMusicBeat.", which keeps a beat
    // class distinct from a puzzle class with the same short name.
    RegisterBeat();
    RegisterRooms();
    // The start scene comes last, when the component types, the resource folders and the puzzle's
    // event listener are in place. Put new registrations above this line, so that nothing the
    // scene relies on is still waiting to be added.
    PuzzleScene::Register();
}
