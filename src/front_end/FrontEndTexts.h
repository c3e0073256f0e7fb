// The texts that belong to this store's edition and so exist in its language only.
#pragma once

namespace Branwick::inline Menu::FrontEndTexts {

inline constexpr const char* Downloading = "下载资源中·····";
inline constexpr const char* Loading = "加载中·····";
inline constexpr const char* LoadFailed = "Something went wrong";

inline constexpr const char* PolicyTitle = "隐私政策";
/// What is kept: progress, bests, settings and the player's own levels, on this device only.
inline constexpr const char* PolicyStored =
    "游戏进度、最好成绩、设置和你制作的关卡只保存在这台设备上，因此游戏需要使用存储空间。";
/// What is not collected: no name, contacts or location, and no analytics.
inline constexpr const char* PolicyNotCollected = "游戏不收集姓名、联系方式或位置，统计分析始终关闭。";
/// What is sent: nothing by default. With a score server: the level, times, funds, stars and a random id. With a news
/// server: requests for its announcements. With a workshop: what the player publishes, votes and scores there.
inline constexpr const char* PolicySent =
    "默认情况下，游戏不发送任何数据。如果配置了排行榜服务器，通关时会上传关卡、用时、资金、星数和一个随机编号；"
    "如果配置了活动服务器，游戏会从中下载公告；如果启用了创意工坊，你发布的内容、评价和成绩会交给它保存。";
inline constexpr const char* Agree = "同意并开始";
inline constexpr const char* Decline = "不同意并退出";

inline constexpr const char* Agreement = "我已阅读并同意用户隐私协议";
inline constexpr const char* Read = "查看";
inline constexpr const char* TickTheAgreement = "请阅读并勾选下方用户隐私协议";
inline constexpr const char* LogIn = "登录";
inline constexpr const char* YouthModeOff = "青少年模式已关闭";
inline constexpr const char* YouthModeOn = "青少年模式已开启";
inline constexpr const char* NoRecoveryContact = "游戏未设置找回密码联系方式";
inline constexpr const char* NoNetwork = "当前网络不可用，请检查设备联网状态后重试。";

inline constexpr const char* LevelCount = "{}关";
inline constexpr const char* Unsubscribe = "取消订阅";
inline constexpr const char* NoLevels = "没有符合条件的关卡";
/// The best of the workshop has nothing that the player has not finished yet.
inline constexpr const char* NoNewWorkshopLevels = "暂时没有新的工坊关卡";
inline constexpr const char* BrokenLevel = "关卡文件已损坏，无法打开";
inline constexpr const char* DownloadFailed = "关卡所需的内容下载失败";
/// A subscribed level whose file has not come after the wait.
inline constexpr const char* LevelNotArrived = "关卡文件迟迟未能下载，请稍后再试";
/// Progress cannot be saved: the storage is full or cannot be written. The game keeps trying.
inline constexpr const char* ProgressNotSaved = "无法保存游戏进度：存储空间已满或无法写入，游戏会继续尝试";
/// The preferences could not be read, so play starts afresh; the old file is kept under the name given.
inline constexpr const char* StartedAfresh = "存档文件已损坏，游戏从头开始；原来的文件已另存为 {}";
/// In a second copy of the game: another copy uses the same data folder, so this one saves nothing.
inline constexpr const char* AlreadyRunning = "游戏已经在运行";
inline constexpr const char* AlreadyRunningNothingSaved =
    "另一个游戏窗口正在使用同一份存档。为了不覆盖那里的进度，这个窗口不会保存任何内容。";
inline constexpr const char* Quit = "退出";
inline constexpr const char* PlayWithoutSaving = "继续，不保存";
/// The other copy ended while this one asked what to do: this one saves after all.
inline constexpr const char* OtherCopyEnded = "另一个游戏窗口已经关闭，这个窗口会照常保存进度";
/// At a win in such a copy.
inline constexpr const char* AnotherCopyKeepsProgress = "游戏已在另一个窗口运行，这个窗口的进度不会保存";
inline constexpr const char* Garage = "车库";

}
