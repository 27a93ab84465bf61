<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutPage</name>
    <message>
        <source>VRN4750 for Windows</source>
        <translation>VRN4750A视窗软件</translation>
    </message>
</context>
<context>
    <name>AccessLevel</name>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>技术员</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>工程师</translation>
    </message>
    <message>
        <source>Superuser</source>
        <translation>超级用户</translation>
    </message>
</context>
<context>
    <name>ChangePasswordFrame</name>
    <message>
        <source>Change password</source>
        <translation>修改口令</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>技术员</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>工程师</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>The port used last, %1, is not there: %2 is used instead.</source>
        <translation>上次使用的端口 %1 不存在：改用 %2。</translation>
    </message>
    <message>
        <source>The serial port %1 was lost: the adapter may have been unplugged. It is opened again when it is back.</source>
        <translation>串口 %1 已断开：适配器可能已被拔出。适配器插回后将重新打开该串口。</translation>
    </message>
    <message>
        <source>Config Manager</source>
        <translation>    配置管理    </translation>
    </message>
    <message>
        <source>Edit Config</source>
        <translation>    编辑配置    </translation>
    </message>
    <message>
        <source>Remote instrumentation</source>
        <translation>    远程监控    </translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>    安装    </translation>
    </message>
    <message>
        <source>Re-calibrate</source>
        <translation>    校准    </translation>
    </message>
    <message>
        <source>About</source>
        <translation>    关于    </translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>port error title</comment>
        <translation>通讯口设置错误</translation>
    </message>
    <message>
        <source>The Com%1 opens the error! Please the setting afresh!</source>
        <translation>Com%1口打开错误！请重新设置！</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>exit question title</comment>
        <translation>警  告</translation>
    </message>
    <message>
        <source>Do you make sure to exit the VRN4750A?</source>
        <translation>你确信退出VRN4750A吗？</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>The communication failure!</source>
        <translation>通讯失败！</translation>
    </message>
    <message>
        <source>Remote command &quot;%1&quot; sent to module %2.</source>
        <translation>远程命令“%1”已发送到模块 %2。</translation>
    </message>
    <message>
        <source>Remote command &quot;%1&quot; sent to module %2: no answer.</source>
        <translation>远程命令“%1”已发送到模块 %2：无应答。</translation>
    </message>
    <message>
        <source>The connection to %1 was lost. It is made again when the other end answers.</source>
        <translation>与 %1 的连接已断开。对方应答后将自动重新连接。</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a socket or a device)</source>
        <translation>它不是普通文件（管道、套接字或设备）</translation>
    </message>
    <message>
        <source>it is larger (%1 bytes) than any file of this kind (at most %2 bytes)</source>
        <translation>它（%1 字节）比任何此类文件都大（最多 %2 字节）</translation>
    </message>
    <message>
        <source>it is larger than any file of this kind (at most %1 bytes)</source>
        <translation>它比任何此类文件都大（最多 %1 字节）</translation>
    </message>
</context>
<context>
    <name>LineModules</name>
    <message>
        <source>Nothing written: this write goes to address %1, which every module on %2 acts on, and modules answer there at addresses %3. Connect to the one module alone, or say that every module on the line is to get this write (%4).</source>
        <translation>未写入：此写入发往地址 %1，%2 上的每个模块都会执行它，而该线路上应答的模块地址为 %3。请只连接这一个模块，或明确指定线路上的每个模块都接收此写入（%4）。</translation>
    </message>
    <message>
        <source>Write to every module on the line</source>
        <translation>写入线路上的每个模块</translation>
    </message>
    <message>
        <source>tick &quot;%1&quot; on Config Manager</source>
        <translation>在“配置管理”中勾选“%1”</translation>
    </message>
    <message>
        <source>no answer to a write to unit %1: the gateway %2 seems to treat unit %1 as a broadcast and answer nothing; set the gateway to pass unit %1 on as an ordinary request and return the module&apos;s answer</source>
        <translation>写入单元 %1 无应答：网关 %2 似乎把单元 %1 当作广播而不作应答；请设置网关把单元 %1 作为普通请求转发并返回模块的应答</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>the line is busy</source>
        <translation>线路忙</translation>
    </message>
    <message>
        <source>the request cannot be built</source>
        <translation>无法生成请求</translation>
    </message>
    <message>
        <source>the port is closed</source>
        <translation>串口已关闭</translation>
    </message>
    <message>
        <source>the port failed</source>
        <translation>串口故障</translation>
    </message>
    <message>
        <source>no answer of the expected length</source>
        <translation>没有预期长度的应答</translation>
    </message>
    <message>
        <source>the answer&apos;s CRC is wrong</source>
        <translation>应答的CRC校验错误</translation>
    </message>
    <message>
        <source>the answer does not repeat the write</source>
        <translation>应答与写入内容不符</translation>
    </message>
</context>
<context>
    <name>NetworkPort</name>
    <message>
        <source>not a network port: use tcp://HOST:PORT or mbtcp://HOST:PORT</source>
        <translation>不是网络端口：请使用 tcp://主机:端口 或 mbtcp://主机:端口</translation>
    </message>
    <message>
        <source>the connection was given up</source>
        <translation>已放弃连接</translation>
    </message>
    <message>
        <source>no connection within %1 s</source>
        <translation>%1 秒内未能连接</translation>
    </message>
    <message>
        <source>the connection was closed</source>
        <translation>连接已关闭</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>它是一个套接字</translation>
    </message>
    <message>
        <source>it is a block device (a disk), which is not written to</source>
        <translation>它是块设备（磁盘），不会写入</translation>
    </message>
    <message>
        <source>no program reads from this pipe</source>
        <translation>没有程序读取此管道</translation>
    </message>
</context>
<context>
    <name>PasswordFile</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>Cannot create the folder of %1.</source>
        <translation>无法创建 %1 所在的文件夹。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>PortAccess</name>
    <message>
        <source>You may not use the serial port %1: this user has no permission to read and write it. Ask the administrator of this computer for access.</source>
        <translation>您无权使用串口 %1：当前用户没有读写它的权限。请向本机管理员申请访问权限。</translation>
    </message>
    <message>
        <source>You may not use the serial port %1: it belongs to the group &quot;%2&quot;. Add your user to that group (sudo usermod -aG %2 $USER), then log out and log in again.</source>
        <translation>您无权使用串口 %1：它属于用户组“%2”。请将您的用户加入该组（sudo usermod -aG %2 $USER），然后注销并重新登录。</translation>
    </message>
    <message>
        <source>You may not use the serial port %1: only its owner &quot;%3&quot; may open it, not its group &quot;%2&quot;. Ask the administrator of this computer to let you use it, for example by giving it to a group you are in (sudo chgrp dialout %4; sudo chmod g+rw %4).</source>
        <translation>您无权使用串口 %1：只有其所有者“%3”可以打开它，其用户组“%2”不能。请本机管理员允许您使用它，例如将它交给您所在的用户组（sudo chgrp dialout %4; sudo chmod g+rw %4）。</translation>
    </message>
</context>
<context>
    <name>PortManager</name>
    <message>
        <source>the port is held by another program</source>
        <translation>该端口正被其他程序占用</translation>
    </message>
</context>
<context>
    <name>FindModulesDialog</name>
    <message>
        <source>Find modules</source>
        <translation>查找模块</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Addresses from</source>
        <translation>地址从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Each address is asked for the module&apos;s identification; an address nobody answers takes the full time-out.</source>
        <translation>逐个地址询问模块标识；无应答的地址需等待完整的超时时间。</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Use this address</source>
        <translation>使用此地址</translation>
    </message>
    <message>
        <source>Cancel scan</source>
        <translation>取消扫描</translation>
    </message>
    <message>
        <source>Cancelling after the address being asked...</source>
        <translation>正在询问的地址结束后取消...</translation>
    </message>
    <message>
        <source>Asking address %1...</source>
        <translation>正在询问地址 %1...</translation>
    </message>
    <message>
        <source>Asking address %1 (%2 of %3); modules found so far: %4</source>
        <translation>正在询问地址 %1（第 %2 个，共 %3 个）；已找到模块：%4</translation>
    </message>
    <message>
        <source>Addresses %1 to %2 asked; modules found: %3.</source>
        <translation>已询问地址 %1 到 %2；找到模块：%3。</translation>
    </message>
    <message>
        <source>Scan cancelled after %1 of %2 addresses; modules found: %3.</source>
        <translation>扫描在 %2 个地址中的 %1 个之后取消；找到模块：%3。</translation>
    </message>
    <message>
        <source>The scan stopped: the port is not open or failed. Modules found: %1.</source>
        <translation>扫描已停止：端口未打开或出现故障。找到模块：%1。</translation>
    </message>
    <message>
        <source>Module address set to %1.</source>
        <translation>模块地址已设为 %1。</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Communications / security</source>
        <translation>  通信/安全  </translation>
    </message>
    <message>
        <source>Module Password</source>
        <translation>  模块口令  </translation>
    </message>
    <message>
        <source>Communications settings</source>
        <translation>通信设置</translation>
    </message>
    <message>
        <source>COM port :</source>
        <translation>通讯口：</translation>
    </message>
    <message>
        <source>Baud rate :</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Data bits :</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>校验位：</translation>
    </message>
    <message>
        <source>No</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Stop bits :</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Find modules...</source>
        <translation>查找模块...</translation>
    </message>
    <message>
        <source>Module address :</source>
        <translation>模块地址 :</translation>
    </message>
    <message>
        <source>COM port, or tcp://host:port</source>
        <translation>串口，或 tcp://主机:端口</translation>
    </message>
    <message>
        <source>Choose a port, or type a device path, tcp://HOST:PORT (serial device server) or mbtcp://HOST:PORT (Modbus TCP gateway) and press Enter.</source>
        <translation>选择一个端口，或输入设备路径、tcp://主机:端口（串口服务器）或 mbtcp://主机:端口（Modbus TCP 网关）后按回车。</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>Added to every answer time-out on a network port</source>
        <translation>网络端口上每次应答超时的附加时间</translation>
    </message>
    <message>
        <source>Network allowance :</source>
        <translation>网络附加时间：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port: type a device path, tcp://HOST:PORT or mbtcp://HOST:PORT.</source>
        <translation>“%1”不是端口：请输入设备路径、tcp://主机:端口 或 mbtcp://主机:端口。</translation>
    </message>
    <message>
        <source>Port %1 opened.</source>
        <translation>端口 %1 已打开。</translation>
    </message>
    <message>
        <source>Port %1 could not be opened.</source>
        <translation>端口 %1 无法打开。</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Password error! Please try again!</source>
        <translation>口令错误！ 请重试！</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>kept in English</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Security Access</source>
        <translation>语言及口令</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>输入口令：</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;EXIT</source>
        <translation>退出(&amp;E)</translation>
    </message>
</context>
<context>
    <name>frmSetPassword</name>
    <message>
        <source>Change Password</source>
        <translation>修改口令</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enter new password:</source>
        <translation>输入新口令</translation>
    </message>
    <message>
        <source>Re-Enter new password:</source>
        <translation>再次输入新口令</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>New passwords are not the same, Please try again!</source>
        <translation>新口令输入不一致, 请重新输入</translation>
    </message>
</context>
<context>
    <name>CommandRegistry</name>
    <message>
        <source>it is not shown at the %1 level</source>
        <translation>%1级别不显示此项</translation>
    </message>
    <message>
        <source>the page &quot;%1&quot; is not shown at the %2 level</source>
        <translation>%2级别不显示“%1”页面</translation>
    </message>
    <message>
        <source>it is not shown</source>
        <translation>此项不显示</translation>
    </message>
    <message>
        <source>the page &quot;%1&quot; is not shown</source>
        <translation>“%1”页面不显示</translation>
    </message>
</context>
</TS>
